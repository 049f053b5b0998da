#include "platform/forms/form_reader.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/forms/detail/form_lexer.h"
#include "platform/objects/class_registry.h"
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
      FCurrent = FLexer.Next();
      SkipNewLines();
      ReadObject(nullptr, 0);
      SkipNewLines();
      if (Current().Kind != TFormTokenKind::End) Fail(u"Text after the end of the form's object block");
      ResolveFixups();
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
  const TFormToken& Ahead() {
    if (!FHasAhead) {
      FAhead = FLexer.Next();
      FHasAhead = true;
    }
    return FAhead;
  }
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
        Next();
        ExpectLineEnd();
        return;
      }
      if (IsKeyword(t, u"object")) ReadObject(component, depth + 1);
      else ReadAssignment(component);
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

  // Name(.Name)* = value
  void ReadAssignment(TComponent* component) {
    const int32_t line = Current().Line;
    std::vector<String> path{ExpectIdent(u"a property name")};
    while (IsSymbol(Current(), u'.')) {
      Next();
      path.push_back(ExpectIdent(u"a property name after '.'"));
    }
    ExpectSymbol(u'=');
    const TFormLiteral value = ReadValue();
    ExpectLineEnd();
    String fullPath;
    for (const String& p : path) fullPath += (fullPath.empty() ? u"" : u".") + p;
    Guarded(line, [&] { Assign(line, component, path, value); }, u"Property " + fullPath + u": ");
  }

  TFormLiteral ReadValue() {
    TFormLiteral v;
    const TFormToken& t = Current();
    v.Source = t.Text;
    switch (t.Kind) {
    case TFormTokenKind::Integer:
      v.Kind = TFormLiteral::lkInteger;
      v.Negative = t.Negative;
      v.Magnitude = t.Magnitude;
      break;
    case TFormTokenKind::Float:
      v.Kind = TFormLiteral::lkFloat;
      break;
    case TFormTokenKind::Text:
      v.Kind = TFormLiteral::lkText;
      v.Text = t.Text;
      v.Source = u"\"" + t.Text + u"\"";
      break;
    case TFormTokenKind::Ident:
      v.Kind = TFormLiteral::lkIdent;
      v.Text = t.Text;
      break;
    default:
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
        const bool known =
            std::any_of(v.Elements.begin(), v.Elements.end(), [&](const String& e) { return SameText(e, element); });
        if (!known && v.Elements.size() < MaxSetNames) v.Elements.push_back(std::move(element));
        SkipNewLines();
      }
      v.Source = u"[";
      for (std::size_t i = 0; i < v.Elements.size(); ++i) v.Source += (i ? u", " : u"") + v.Elements[i];
      v.Source += u"]";
      break;
    }
    Next();
    return v;
  }

  // Properties.

  void Assign(int32_t line, TObject* target, const std::vector<String>& path, const TFormLiteral& value) {
    String fullPath;
    for (std::size_t i = 0; i < path.size(); ++i) {
      fullPath += (i ? u"." : u"") + path[i];
      PPropInfo prop = GetPropInfo(target, path[i]);
      if (!prop) throw EFormError(line, target->ClassName().str() + u" has no property " + MessageExcerpt(path[i]));
      if (i + 1 == path.size()) return SetValue(line, target, prop, fullPath, value);
      if (prop->PropType->Kind == tkPointer && ValueCodec(prop->PropType).Reference == TValueReference::Record) {
        // A record behind a pointer is set where it lies.
        auto record = std::make_unique<TRecordObject>(prop->PropType->Data.ClassType, *target, prop);
        if (!record->Load()) throw EFormError(line, u"Property " + MessageExcerpt(fullPath) + u" holds no record");
        FPointees.push_back(std::move(record));
        target = FPointees.back().get();
        continue;
      }
      if (ValueCodec(prop->PropType).Reference != TValueReference::Object)
        throw EFormError(line, u"Property " + MessageExcerpt(fullPath) + u" holds no object");
      TObject* next = GetObjectProp(target, prop);
      if (!next) throw EFormError(line, u"Property " + MessageExcerpt(fullPath) + u" holds no object");
      target = next;
    }
  }

  void SetValue(int32_t line, TObject* target, PPropInfo prop, const String& path, const TFormLiteral& value) {
    const PTypeInfo type = prop->PropType;
    const TValueCodec& codec = ValueCodec(type);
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
    if (codec.Reference == TValueReference::Object || codec.Reference == TValueReference::Method)
      FFixups.push_back({line, codec.Reference, target, prop, path, value.Text});
  }

  // References, checked all together before any is set.

  struct TResolved {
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
    for (auto it = FLog.rbegin(); it != FLog.rend(); ++it) {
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
  std::vector<std::unique_ptr<TRecordObject>> FPointees; // records behind pointers that statements set
};

} // namespace

void ReadForm(TComponent& AForm, StringView ADescription) { TFormReader(AForm, ADescription).Read(); }

} // namespace platform
