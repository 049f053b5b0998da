#include "platform/forms/form_reader.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/forms/detail/form_lexer.h"
#include "platform/forms/detail/token_literal.h"
#include "platform/objects/class_registry.h"
#include "platform/objects/container.h"
#include "platform/objects/record.h"
#include "platform/rtti/property_metadata.h"
#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"
#include "platform/values/value_codec.h"

namespace platform {

EFormError::EFormError(int32_t ALine, StringView ADetail)
    : Exception(u"Line " + IntToStr(ALine) + u": " + String(ADetail)), FLine(ALine) {}

namespace {

using detail::TFormToken;
using detail::TFormTokenKind;

// A set holds at most this many distinct elements (bits 0 to 31); one name more than this is
// certainly no element, so a set value keeps no more names than that, however long it is.
constexpr std::size_t MaxSetNames = 33;

// A reference to a component or a method, set once the whole description has been read.
struct TFixup {
  int32_t Line;
  TValueReference Reference;
  // The object that holds Prop, which for a dotted path is the inner object and not the component
  // of the block.
  TObject* Target;
  PPropInfo Prop;
  String Path;
  String Name;
};

// One change the reader made, kept so that a failed read can undo it: a component it made,
// a field of the form it filled, or a reference it set. The log is undone from its end.
struct TUndoStep {
  enum TKind : uint8_t { Created, FieldFilled, ReferenceSet } Kind;
  int32_t Line = 0;                   // Created: the line of the component's block
  TComponent* Component = nullptr;    // Created
  const TFieldEntry* Field = nullptr; // FieldFilled
  TObject* Target = nullptr;          // ReferenceSet: the object and property set
  PPropInfo Prop = nullptr;
  TValueReference Reference{};
  TObject* OldObject = nullptr; // FieldFilled, ReferenceSet of an object: the value before
  TMethod OldMethod;            // ReferenceSet of a method: the value before

  static TUndoStep MadeComponent(int32_t line, TComponent* component) {
    TUndoStep step{};
    step.Kind = Created;
    step.Line = line;
    step.Component = component;
    return step;
  }
  static TUndoStep FilledField(const TFieldEntry* field, TObject* old) {
    TUndoStep step{};
    step.Kind = FieldFilled;
    step.Field = field;
    step.OldObject = old;
    return step;
  }
  static TUndoStep SetReference(TObject* target, PPropInfo prop, TValueReference reference, TObject* oldObject,
                                const TMethod& oldMethod) {
    TUndoStep step{};
    step.Kind = ReferenceSet;
    step.Target = target;
    step.Prop = prop;
    step.Reference = reference;
    step.OldObject = oldObject;
    step.OldMethod = oldMethod;
    return step;
  }
};

// How deep object blocks may nest inside the form's block. Each level is a frame of the
// reader's recursion, so without a bound a hostile description would overflow the stack.
constexpr int32_t MaxObjectNesting = 256;

class TFormReader {
public:
  TFormReader(TComponent& form, StringView description) : FForm(form), FOldName(form.Name()), FLexer(description) {}

  void Read() {
    try {
      // Primes FCurrent, which all the parsing methods expect to hold a token already. A fault in
      // the first token is raised inside the try as well.
      FCurrent = FLexer.Next();
      SkipNewLines();
      ReadObject(nullptr, 0);
      SkipNewLines();
      if (Current().Kind != TFormTokenKind::End) Fail(u"Text after the end of the form's object block");
      ResolveFixups();
      // The log lists a parent before the components nested in it, so Loaded reaches the parent
      // first. If one of these calls throws, the whole read is undone, including components whose
      // Loaded has already run.
      for (const TUndoStep& step : FLog)
        if (step.Kind == TUndoStep::Created) Guarded(step.Line, [&] { step.Component->Loaded(); });
      Guarded(FRootLine, [&] { FForm.Loaded(); });
    } catch (...) {
      Undo();
      throw;
    }
  }

private:
  // Structure.

  // The token being looked at, the one after it, and the step past the current one; the
  // lexer makes each token as the reader reaches it.
  const TFormToken& Current() const { return FCurrent; }
  // Looks one token further without touching FCurrent, so references to the current token stay
  // good. A fault in the following token is raised here, before the current one has been passed.
  const TFormToken& Ahead() {
    if (!FHasAhead) {
      FAhead = FLexer.Next();
      FHasAhead = true;
    }
    return FAhead;
  }
  // Overwrites FCurrent, so a reference obtained from Current() before this call shows the new
  // token afterwards.
  TFormToken Next() {
    TFormToken passed = std::move(FCurrent);
    if (FHasAhead) {
      FCurrent = std::move(FAhead);
      FHasAhead = false;
    } else {
      FCurrent = FLexer.Next();
    }
    return passed;
  }

  [[noreturn]] void Fail(StringView detail) const { throw EFormError(Current().Line, detail); }

  bool IsSymbol(const TFormToken& t, char16_t c) const { return t.Kind == TFormTokenKind::Symbol && t.Text[0] == c; }
  // Only for the current token.
  bool IsKeyword(const TFormToken& t, StringView word) {
    // The words are not reserved: "End = 5" and "Object.Size = 3" are assignments to properties of
    // those names. The token after the word decides, and it is fetched only when the word itself
    // matches.
    return t.Kind == TFormTokenKind::Ident && SameText(t.Text, word) && !IsSymbol(Ahead(), u'=') &&
           !IsSymbol(Ahead(), u'.');
  }

  void SkipNewLines() {
    while (Current().Kind == TFormTokenKind::NewLine) Next();
  }
  void ExpectLineEnd() {
    if (Current().Kind == TFormTokenKind::NewLine || Current().Kind == TFormTokenKind::End) return;
    Fail(u"Unexpected " + Describe(Current()) + u" at the end of a statement");
  }
  String ExpectIdent(StringView what) {
    if (Current().Kind != TFormTokenKind::Ident) Fail(u"Expected " + String(what) + u", found " + Describe(Current()));
    return Next().Text;
  }
  void ExpectSymbol(char16_t c) {
    if (!IsSymbol(Current(), c)) Fail(u"Expected '" + String(1, c) + u"', found " + Describe(Current()));
    Next();
  }
  static String Describe(const TFormToken& t) {
    switch (t.Kind) {
    case TFormTokenKind::NewLine:
      return u"the end of the line";
    case TFormTokenKind::End:
      return u"the end of the description";
    case TFormTokenKind::Text:
      return u"a string";
    default:
      return QuotedExcerpt(t.Text);
    }
  }

  // object Name: TClassName ... end. The root block (parent null) describes the form itself;
  // depth counts the blocks that enclose this one.
  void ReadObject(TComponent* parent, int32_t depth) {
    if (!IsKeyword(Current(), u"object")) Fail(u"Expected 'object', found " + Describe(Current()));
    const int32_t line = Current().Line;
    if (depth > MaxObjectNesting)
      throw EFormError(line, u"Object blocks nest more than " + IntToStr(MaxObjectNesting) + u" deep");
    Next();
    const String name = ExpectIdent(u"a component name");
    ExpectSymbol(u':');
    const String className = ExpectIdent(u"a class name");
    ExpectLineEnd();

    TComponent* component = parent ? CreateComponent(line, name, className, parent) : BindRoot(line, name, className);
    for (;;) {
      SkipNewLines();
      const TFormToken& t = Current();
      if (t.Kind == TFormTokenKind::End)
        throw EFormError(line, u"The object block of " + MessageExcerpt(name) + u" has no 'end'");
      if (IsKeyword(t, u"end")) {
        ReleaseRecords();
        Next();
        ExpectLineEnd();
        return;
      }
      if (IsKeyword(t, u"object")) {
        ReleaseRecords();
        ReadObject(component, depth + 1);
      } else ReadAssignment(component);
    }
  }

  TComponent* BindRoot(int32_t line, const String& name, const String& className) {
    bool classFits = false;
    for (TClass c = FForm.ClassType(); c && !classFits; c = c->ClassParent())
      classFits = SameText(c->ClassName(), className);
    if (!classFits)
      throw EFormError(line, u"The description is of a " + MessageExcerpt(className) + u", but the form is a " +
                                 FForm.ClassName().str());
    FRootLine = line;
    Guarded(line, [&] { FForm.SetName(name); });
    return &FForm;
  }

  TComponent* CreateComponent(int32_t line, const String& name, const String& className, TComponent* parent) {
    const TClass cls = FindClass(className);
    if (!cls) throw EFormError(line, u"Class " + MessageExcerpt(className) + u" is not registered");
    const TFieldEntry* field = FForm.ClassType()->FindField(name);
    if (field && !cls->InheritsFrom(field->FieldClass))
      throw EFormError(line, u"The field " + MessageExcerpt(name) + u" holds a " +
                                 field->FieldClass->ClassName().str() + u", not a " + cls->ClassName().str());
    TComponent* component = nullptr;
    Guarded(line, [&] {
      component = cls->CreateComponent(&FForm);
      FLog.push_back(TUndoStep::MadeComponent(line, component));
      component->SetName(name);
      if (field) {
        FLog.push_back(TUndoStep::FilledField(field, field->Load(FForm)));
        field->Store(FForm, component);
      }
      component->SetParentComponent(parent);
    });
    return component;
  }

  // Name(.Name)* = value, on the object of the block or the record of an item.
  void ReadAssignment(TObject* target) {
    const int32_t line = Current().Line;
    std::vector<String> path{ExpectIdent(u"a property name")};
    while (IsSymbol(Current(), u'.')) {
      Next();
      path.push_back(ExpectIdent(u"a property name after '.'"));
    }
    ExpectSymbol(u'=');
    String fullPath;
    for (const String& p : path) fullPath += (fullPath.empty() ? u"" : u".") + p;
    // A container's elements are read into it as they come, once the path has found it.
    if (IsSymbol(Current(), u'(') || IsSymbol(Current(), u'{') || IsSymbol(Current(), u'<')) {
      Guarded(line, [&] { Assign(line, target, path, nullptr); }, u"Property " + fullPath + u": ");
      ExpectLineEnd();
      return;
    }
    const TFormLiteral value = ReadValue();
    ExpectLineEnd();
    Guarded(line, [&] { Assign(line, target, path, &value); }, u"Property " + fullPath + u": ");
  }

  TFormLiteral ReadValue() {
    TFormLiteral v;
    const TFormToken& t = Current();
    if (!detail::ScalarLiteral(t, v)) {
      if (!IsSymbol(t, u'[')) Fail(u"Expected a value, found " + Describe(t));
      v.Kind = TFormLiteral::lkSet;
      Next();
      SkipNewLines();
      for (bool first = true; !IsSymbol(Current(), u']'); first = false) {
        if (!first) {
          ExpectSymbol(u',');
          SkipNewLines();
        }
        String element = ExpectIdent(u"a set element");
        if (!detail::HoldsSetElement(v, element) && v.Elements.size() < MaxSetNames)
          v.Elements.push_back(std::move(element));
        SkipNewLines();
      }
      detail::SetSourceFromElements(v);
    }
    Next();
    return v;
  }

  // Properties.

  // Walks the dotted path through sub-objects and records held by value; Value null: the
  // elements of a container follow in the text. A record is reached through a TRecordObject,
  // held while the statements that follow set fields of the same record (the writer writes a
  // record's fields together), so that its setter sees it once with all of them set; those
  // that the statements' references need are kept until set.
  void Assign(int32_t line, TObject* target, const std::vector<String>& path, const TFormLiteral* value) {
    String fullPath;
    std::size_t depth = 0; // records on the path so far
    for (std::size_t i = 0; i < path.size(); ++i) {
      fullPath += (i ? u"." : u"") + path[i];
      PPropInfo prop = GetPropInfo(target, path[i]);
      if (!prop) throw EFormError(line, target->ClassName().str() + u" has no property " + MessageExcerpt(path[i]));
      if (i + 1 == path.size()) {
        ReleaseRecords(depth);
        if (!value) return ReadContainer(line, target, prop, fullPath);
        const std::size_t fixups = FFixups.size();
        SetValue(line, target, prop, fullPath, *value);
        if (FFixups.size() != fixups)
          for (THeldRecord& held : FHeld) held.Referenced = true;
        return;
      }
      const TValueReference reference = ValueCodec(prop->PropType).Reference;
      if (reference == TValueReference::Record && prop->PropType->Kind == tkPointer) {
        // A record behind a pointer is set where it lies.
        auto record = std::make_unique<TRecordObject>(prop->PropType->Data.ClassType, *target, prop);
        if (!record->Load()) throw EFormError(line, u"Property " + MessageExcerpt(fullPath) + u" holds no record");
        FPointees.push_back(std::move(record));
        target = FPointees.back().get();
        continue;
      }
      if (reference == TValueReference::Record && prop->PropType->Kind == tkRecord) {
        if (!prop->SetProc)
          throw EFormError(line, u"Property " + MessageExcerpt(fullPath) + u" is a record that cannot be written");
        if (depth >= FHeld.size() || FHeld[depth].Owner != target || FHeld[depth].Prop != prop) {
          ReleaseRecords(depth);
          FHeld.push_back({line, fullPath, target, prop,
                           std::make_unique<TRecordObject>(prop->PropType->Data.ClassType, *target, prop)});
          FHeld.back().Record->Hold();
        }
        target = FHeld[depth++].Record.get();
        continue;
      }
      if (reference != TValueReference::Object)
        throw EFormError(line, u"Property " + MessageExcerpt(fullPath) + u" holds no object");
      TObject* next = GetObjectProp(target, prop);
      if (!next) throw EFormError(line, u"Property " + MessageExcerpt(fullPath) + u" holds no object");
      target = next;
    }
  }

  // Writes back the held records from depth on, innermost first; a setter that refuses fails
  // at the line of the first statement that set a field of its record, which keeps its value.
  void ReleaseRecords(std::size_t depth = 0) {
    while (FHeld.size() > depth) {
      THeldRecord held = std::move(FHeld.back());
      FHeld.pop_back();
      if (held.Referenced) FRecords.push_back(std::move(held.Record));
      TRecordObject* record = held.Referenced ? FRecords.back().get() : held.Record.get();
      Guarded(held.Line, [&] { record->Release(); }, u"Property " + MessageExcerpt(held.Path) + u": ");
    }
  }

  void SetValue(int32_t line, TObject* target, PPropInfo prop, const String& path, const TFormLiteral& value) {
    const PTypeInfo type = prop->PropType;
    const TValueCodec& codec = ValueCodec(type);
    if (codec.Reference == TValueReference::Record && type->Kind == tkRecord) {
      const std::span<const PPropInfo> fields = type->Data.ClassType->Properties();
      throw EFormError(
          line,
          u"Property " + MessageExcerpt(path) + u" is a record: set its fields" +
              (fields.empty() ? String()
                              : u", as in " + MessageExcerpt(path + u"." + fields.front()->Name.str()) + u" = ..."));
    }
    if (!codec.ReadLiteral)
      throw EFormError(line, u"Property " + MessageExcerpt(path) + u" cannot be set from a form description");
    try {
      codec.ReadLiteral(TValueSite{type, target, prop, &FForm}, value);
    } catch (const ELiteralExpected& e) {
      throw EFormError(line, u"Property " + MessageExcerpt(path) + u" cannot take " + MessageExcerpt(value.Source) +
                                 u": expected " + e.Expected());
    } catch (const EOutOfRange& e) {
      throw EFormError(line, u"Property " + MessageExcerpt(path) + u" " + e.Detail());
    }
    // A smart pointer to an object made or cleared its object; other references wait for the
    // names they give to be found.
    const bool named = type->Data.Holding == THolding::Value;
    if (named && (codec.Reference == TValueReference::Object || codec.Reference == TValueReference::Method))
      FFixups.push_back({line, codec.Reference, target, prop, path, value.Text});
  }

  // Containers.

  // The elements of the container that Prop of Target holds: they are read into a copy, which
  // replaces the container once the whole value has been read.
  void ReadContainer(int32_t line, TObject* target, PPropInfo prop, const String& path) {
    const TContainerOps* ops = prop->PropType->Data.Container;
    if (ValueCodec(prop->PropType).Reference != TValueReference::Container || !ops)
      throw EFormError(line, u"Property " + MessageExcerpt(path) + u" holds no container and takes no elements");
    if (!prop->SetProc) throw EFormError(line, u"Property " + MessageExcerpt(path) + u" cannot be written");
    TContainerObject holder(prop->PropType, *target, prop);
    const std::unique_ptr<void, void (*)(void*)> copy(ops->Clone(holder.Load()), ops->Free);
    TContainerObject scratch(prop->PropType, copy.get());
    const std::size_t fixups = FFixups.size();
    // The items' statements hold and release records of their own; those on this statement's
    // path (the innermost holds the container) stay held until the container is written back.
    std::vector<THeldRecord> outer = std::exchange(FHeld, {});
    ReadElements(scratch, path, 0);
    ReleaseRecords();
    FHeld = std::move(outer);
    if (FFixups.size() != fixups)
      throw EFormError(line,
                       u"Property " + MessageExcerpt(path) +
                           u": the elements of a container cannot name components or methods in a form description");
    ops->Assign(holder.Load(), copy.get());
    holder.Commit();
  }

  // (a, b, c) for a sequence, {key: value, ...} for a map, and for elements that are records
  // item blocks between < and >: "item" (and a map's key), the record's statements, "end".
  void ReadElements(TContainerObject& container, const String& path, int32_t depth) {
    const int32_t line = Current().Line;
    if (depth > MaxObjectNesting)
      throw EFormError(line, u"Containers nest more than " + IntToStr(MaxObjectNesting) + u" deep");
    const TContainerOps& ops = container.Ops();
    const bool items = ValueCodec(ops.ElType).Reference == TValueReference::Record;
    const char16_t open = items ? u'<' : ops.IsMap ? u'{' : u'(';
    const char16_t close = items ? u'>' : ops.IsMap ? u'}' : u')';
    if (!IsSymbol(Current(), open))
      Fail(u"Property " + MessageExcerpt(path) + u" takes its elements between '" + String(1, open) + u"' and '" +
           String(1, close) + u"', found " + Describe(Current()));
    Next();
    void* elements = container.Load();
    if (ops.Clear) ops.Clear(elements);
    TPropInfo slot;
    slot.PropType = ops.ElType;
    slot.GetProc = slot.SetProc = ops.Element;
    int32_t count = 0;
    for (SkipNewLines(); !IsSymbol(Current(), close); SkipNewLines(), ++count) {
      if (count > 0 && !items) {
        ExpectSymbol(u',');
        SkipNewLines();
      }
      const int32_t at = Current().Line;
      if (items) {
        if (!IsKeyword(Current(), u"item"))
          Fail(u"Expected 'item' or '" + String(1, close) + u"', found " + Describe(Current()));
        Next();
      }
      String key = ops.IsMap ? ReadKey(ops, path) : String();
      if (ops.IsMap && !items) ExpectSymbol(u':');
      if (items) ExpectLineEnd();
      const String elementPath = path + u"[" + (ops.IsMap ? key : IntToStr(count)) + u"]";
      Guarded(
          at,
          [&] {
            if (ops.IsMap) {
              ops.AddKey(elements, key);
              container.FocusKey(ops.KeyText(key));
            } else if (ops.Insert) {
              ops.Insert(elements, static_cast<std::size_t>(count));
            } else if (count >= ops.FixedCount) {
              throw EFormError(at, u"Property " + MessageExcerpt(path) + u" holds " + IntToStr(ops.FixedCount) +
                                       u" elements, and the description gives more");
            }
          },
          u"Property " + MessageExcerpt(path) + u": ");
      slot.Index = ops.IsMap ? 0 : count;
      if (items) ReadItem(container, slot, elementPath, at);
      else ReadElement(container, slot, elementPath, depth);
    }
    Next();
    if (!ops.Resizable() && count != ops.FixedCount)
      throw EFormError(line, u"Property " + MessageExcerpt(path) + u" holds " + IntToStr(ops.FixedCount) +
                                 u" elements; the description gives " + IntToStr(count));
    container.RefreshKeys();
  }

  // A key: a quoted string for a string key, an integer for a whole-number key, a name for
  // an enumeration key; its text is what the map's key operations read.
  String ReadKey(const TContainerOps& ops, const String& path) {
    const TTypeKind kind = ops.KeyType->Kind;
    const TFormToken& t = Current();
    const bool fits = kind == tkInteger || kind == tkInt64 ? t.Kind == TFormTokenKind::Integer
                      : kind == tkEnumeration              ? t.Kind == TFormTokenKind::Ident
                                                           : t.Kind == TFormTokenKind::Text;
    if (!fits)
      Fail(u"Property " + MessageExcerpt(path) + u" takes keys of type " + ops.KeyType->Name.str() + u", found " +
           Describe(t));
    String key = t.Kind == TFormTokenKind::Integer ? (t.Negative ? u"-" : u"") + UIntToStr(t.Magnitude) : t.Text;
    Next();
    return key;
  }

  // One element of a list: a value, or the elements of a container element.
  void ReadElement(TContainerObject& container, TPropInfo& slot, const String& path, int32_t depth) {
    if (ValueCodec(slot.PropType).Reference == TValueReference::Container) {
      TContainerObject inner(slot.PropType, container, &slot);
      ReadElements(inner, path, depth + 1);
      return;
    }
    const int32_t line = Current().Line;
    const TFormLiteral value = ReadValue();
    SetValue(line, &container, &slot, path, value);
  }

  // The statements of a record element, up to its "end".
  void ReadItem(TContainerObject& container, TPropInfo& slot, const String& path, int32_t line) {
    TRecordObject element(slot.PropType->Data.ClassType, container, &slot);
    for (;;) {
      SkipNewLines();
      if (Current().Kind == TFormTokenKind::End)
        throw EFormError(line, u"The item " + MessageExcerpt(path) + u" has no 'end'");
      if (IsKeyword(Current(), u"end")) {
        ReleaseRecords(); // before the element they may lie in goes
        Next();
        ExpectLineEnd();
        return;
      }
      ReadAssignment(&element);
    }
  }

  // References, checked all together before any is set.

  struct TResolved {
    // Both members left empty stand for nil.
    TObject* Object = nullptr;
    TMethod Method;
  };

  void ResolveFixups() {
    std::vector<TResolved> resolved;
    resolved.reserve(FFixups.size());
    for (const TFixup& f : FFixups) resolved.push_back(Resolve(f));
    for (std::size_t i = 0; i < FFixups.size(); ++i) {
      const TFixup& f = FFixups[i];
      Guarded(f.Line, [&] { Apply(f, resolved[i]); }, u"Property " + MessageExcerpt(f.Path) + u": ");
    }
  }

  void Apply(const TFixup& f, const TResolved& value) {
    if (f.Reference == TValueReference::Object) {
      TObject* old = GetObjectProp(f.Target, f.Prop);
      SetObjectProp(f.Target, f.Prop, value.Object);
      // The old value is read before the setter runs, and the step is logged only once the setter
      // has returned.
      FLog.push_back(TUndoStep::SetReference(f.Target, f.Prop, f.Reference, old, {}));
    } else {
      const TMethod old = GetMethodProp(f.Target, f.Prop);
      SetMethodProp(f.Target, f.Prop, value.Method);
      FLog.push_back(TUndoStep::SetReference(f.Target, f.Prop, f.Reference, nullptr, old));
    }
  }

  TResolved Resolve(const TFixup& f) const {
    TResolved r;
    if (SameText(f.Name, u"nil")) return r;
    const PTypeInfo type = f.Prop->PropType;
    if (f.Reference == TValueReference::Object) {
      r.Object = FindRootOrComponent(FForm, f.Name);
      if (!r.Object)
        throw EFormError(f.Line, u"Property " + MessageExcerpt(f.Path) + u" names " + MessageExcerpt(f.Name) +
                                     u", which is no component of the form");
      const TClass wanted = type->Data.ClassType;
      if (!r.Object->InheritsFrom(wanted))
        throw EFormError(f.Line, u"Property " + MessageExcerpt(f.Path) + u" takes a " + wanted->ClassName().str() +
                                     u"; " + MessageExcerpt(f.Name) + u" is a " + r.Object->ClassName().str());
      return r;
    }
    r.Method = TMethod{FForm.MethodAddress(f.Name), &FForm};
    if (!r.Method.Code)
      throw EFormError(f.Line, u"Property " + MessageExcerpt(f.Path) + u" names " + MessageExcerpt(f.Name) +
                                   u", which is no published method of " + FForm.ClassName().str());
    if (r.Method.Entry()->Signature != type->Data.Signature)
      throw EFormError(
          f.Line, u"The method " + MessageExcerpt(f.Name) + u" does not have the parameters of " + type->Name.str());
    return r;
  }

  // Failures.

  // Runs the step; a platform or library error becomes an EFormError naming the line.
  template <class F>
  static void Guarded(int32_t line, F&& step, StringView context = {}) {
    // The order of the handlers matters: EFormError derives from Exception and already carries its
    // line, and std::bad_alloc derives from std::exception and must pass as it is, without
    // building a message.
    try {
      step();
    } catch (const EFormError&) {
      throw;
    } catch (const Exception& e) {
      throw EFormError(line, String(context) + e.Message());
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception& e) {
      throw EFormError(line, String(context) + FromUtf8(e.what()));
    }
  }

  void Undo() noexcept {
    // Going backwards, references are put back while the new components still exist, each field is
    // restored before its component is deleted, and nested components go before their parents.
    for (auto it = FLog.rbegin(); it != FLog.rend(); ++it) {
      // Each step has its own try, so one that throws does not keep the remaining steps from being
      // undone.
      try {
        switch (it->Kind) {
        case TUndoStep::Created:
          delete it->Component;
          break;
        case TUndoStep::FieldFilled:
          it->Field->Store(FForm, it->OldObject);
          break;
        case TUndoStep::ReferenceSet:
          if (it->Reference == TValueReference::Object) SetObjectProp(it->Target, it->Prop, it->OldObject);
          else SetMethodProp(it->Target, it->Prop, it->OldMethod);
          break;
        }
      } catch (...) {
      }
    }
    try {
      // Runs even if the fault came before the form was renamed, in which case it sets the name
      // the form already has.
      FForm.SetName(FOldName);
    } catch (...) {
    }
  }

  TComponent& FForm;
  String FOldName;
  detail::TFormLexer FLexer;
  TFormToken FCurrent;
  TFormToken FAhead;
  bool FHasAhead = false;
  int32_t FRootLine = 1;
  std::vector<TUndoStep> FLog;
  std::vector<TFixup> FFixups;
  // A record on the path of the last statement, held until a statement reaches another.
  struct THeldRecord {
    int32_t Line;
    String Path;
    TObject* Owner;
    PPropInfo Prop;
    std::unique_ptr<TRecordObject> Record;
    bool Referenced = false; // a reference to resolve sets one of its fields
  };
  std::vector<THeldRecord> FHeld;                        // outermost first
  std::vector<std::unique_ptr<TRecordObject>> FRecords;  // released records that fixups set fields of
  std::vector<std::unique_ptr<TRecordObject>> FPointees; // records behind pointers that statements set
};

} // namespace

// A new reader for each call, so nothing carries over between reads, and the text needs to stay
// alive only until the call returns.
void ReadForm(TComponent& AForm, StringView ADescription) { TFormReader(AForm, ADescription).Read(); }

} // namespace platform
