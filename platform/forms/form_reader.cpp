#include "platform/forms/form_reader.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "platform/forms/detail/form_lexer.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/type_service.h"
#include "platform/text/date_time_text.h"
#include "platform/text/float_text.h"
#include "platform/text/numbers.h"
#include "platform/values/well_known_values.h"

namespace platform {

EFormError::EFormError(int32_t ALine, StringView ADetail)
    : Exception(u"Line " + IntToStr(ALine) + u": " + String(ADetail)), FLine(ALine) {}

namespace {

using detail::TFormToken;
using detail::TFormTokenKind;

// A value as written in the description.
struct TFormValue {
  enum TKind : uint8_t { vkInteger, vkFloat, vkText, vkIdent, vkSet } Kind = vkInteger;
  bool Negative = false;        // Integer
  uint64_t Magnitude = 0;       // Integer: the absolute value
  String Text;                  // Text, Ident
  std::vector<String> Elements; // Set: each name once (letter case ignored), in order
  String Source;                // the value as written (a set: its distinct names), for messages

  // The integer as a signed 64-bit number, or none when it lies outside that range.
  std::optional<int64_t> AsInt64() const noexcept {
    constexpr uint64_t MinMagnitude = uint64_t{1} << 63;
    if (!Negative)
      return Magnitude < MinMagnitude ? std::optional<int64_t>(static_cast<int64_t>(Magnitude)) : std::nullopt;
    if (Magnitude < MinMagnitude) return -static_cast<int64_t>(Magnitude);
    if (Magnitude == MinMagnitude) return std::numeric_limits<int64_t>::min();
    return std::nullopt;
  }
};

// A set holds at most this many distinct elements (bits 0 to 31); one name more than this is
// certainly no element, so a set value keeps no more names than that, however long it is.
constexpr std::size_t MaxSetNames = 33;

// The settings that numbers in a description follow, whatever the process's settings are.
const TFormatSettings& DescriptionSettings() {
  static const TFormatSettings settings;
  return settings;
}

// A reference to a component or a method, set once the whole description has been read.
struct TFixup {
  int32_t Line;
  TObject* Target;
  PPropInfo Prop;
  String Path;
  String Name;
};

// What the reader changed on objects that outlive a failure, so that it can be undone.
struct TAppliedFixup {
  TObject* Target;
  PPropInfo Prop;
  TObject* OldObject;
  TMethod OldMethod;
};

struct TFilledField {
  const TFieldEntry* Field;
  TObject* OldValue;
};

String Quote(StringView text) { return u"'" + String(text) + u"'"; }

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
      for (std::size_t i = 0; i < FCreated.size(); ++i) Guarded(FCreatedLines[i], [&] { FCreated[i]->Loaded(); });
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
      return Quote(t.Text);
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
      if (t.Kind == TFormTokenKind::End) throw EFormError(line, u"The object block of " + name + u" has no 'end'");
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
      throw EFormError(line,
                       u"The description is of a " + className + u", but the form is a " + FForm.ClassName().str());
    FRootLine = line;
    Guarded(line, [&] { FForm.SetName(name); });
    return &FForm;
  }

  TComponent* CreateComponent(int32_t line, const String& name, const String& className, TComponent* parent) {
    const TClass cls = FindClass(className);
    if (!cls) throw EFormError(line, u"Class " + className + u" is not registered");
    const TFieldEntry* field = FForm.ClassType()->FindField(name);
    if (field && !cls->InheritsFrom(field->FieldClass))
      throw EFormError(line, u"The field " + name + u" holds a " + field->FieldClass->ClassName().str() + u", not a " +
                                 cls->ClassName().str());
    Guarded(line, [&] {
      TComponent* component = cls->CreateComponent(&FForm);
      FCreated.push_back(component);
      FCreatedLines.push_back(line);
      component->SetName(name);
      if (field) {
        FFilled.push_back({field, field->Load(FForm)});
        field->Store(FForm, component);
      }
      component->SetParentComponent(parent);
    });
    return FCreated.back();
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
    const TFormValue value = ReadValue();
    ExpectLineEnd();
    String fullPath;
    for (const String& p : path) fullPath += (fullPath.empty() ? u"" : u".") + p;
    Guarded(line, [&] { Assign(line, component, path, value); }, u"Property " + fullPath + u": ");
  }

  TFormValue ReadValue() {
    TFormValue v;
    const TFormToken& t = Current();
    v.Source = t.Text;
    switch (t.Kind) {
    case TFormTokenKind::Integer:
      v.Kind = TFormValue::vkInteger;
      v.Negative = t.Negative;
      v.Magnitude = t.Magnitude;
      break;
    case TFormTokenKind::Float:
      v.Kind = TFormValue::vkFloat;
      break;
    case TFormTokenKind::Text:
      v.Kind = TFormValue::vkText;
      v.Text = t.Text;
      v.Source = u"\"" + t.Text + u"\"";
      break;
    case TFormTokenKind::Ident:
      v.Kind = TFormValue::vkIdent;
      v.Text = t.Text;
      break;
    default:
      if (!IsSymbol(t, u'[')) Fail(u"Expected a value, found " + Describe(t));
      v.Kind = TFormValue::vkSet;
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

  void Assign(int32_t line, TObject* target, const std::vector<String>& path, const TFormValue& value) {
    String fullPath;
    for (std::size_t i = 0; i < path.size(); ++i) {
      fullPath += (i ? u"." : u"") + path[i];
      PPropInfo prop = GetPropInfo(target, path[i]);
      if (!prop) throw EFormError(line, target->ClassName().str() + u" has no property " + path[i]);
      if (i + 1 == path.size()) return SetValue(line, target, prop, fullPath, value);
      if (prop->PropType->Kind != tkClass) throw EFormError(line, u"Property " + fullPath + u" holds no object");
      TObject* next = GetObjectProp(target, prop);
      if (!next) throw EFormError(line, u"Property " + fullPath + u" holds no object");
      target = next;
    }
  }

  void SetValue(int32_t line, TObject* target, PPropInfo prop, const String& path, const TFormValue& value) {
    const PTypeInfo type = prop->PropType;
    auto bad = [&](StringView expected) -> EFormError {
      return EFormError(line,
                        u"Property " + path + u" cannot take " + value.Source + u": expected " + String(expected));
    };
    switch (type->Kind) {
    case tkInteger: {
      if (value.Kind == TFormValue::vkIdent) {
        if (const std::optional<int32_t> named = IntegerIdent(type, value.Text))
          return SetOrdProp(target, prop, *named);
      }
      if (value.Kind != TFormValue::vkInteger) throw bad(IntegerExpected(type));
      const bool unsigned32 = type->Data.OrdType == otULong;
      const int64_t min = unsigned32 ? 0 : type->Data.MinValue;
      const int64_t max = unsigned32 ? int64_t{std::numeric_limits<uint32_t>::max()} : type->Data.MaxValue;
      const std::optional<int64_t> v = value.AsInt64();
      if (!v || *v < min || *v > max) throw bad(u"an integer from " + IntToStr(min) + u" to " + IntToStr(max));
      return SetOrdProp(target, prop, static_cast<int32_t>(static_cast<uint32_t>(*v)));
    }
    case tkChar:
    case tkWChar: {
      int64_t v = -1;
      if (value.Kind == TFormValue::vkInteger) v = value.AsInt64().value_or(-1);
      if (value.Kind == TFormValue::vkText && value.Text.size() == 1) v = value.Text[0];
      if (v < type->Data.MinValue || v > type->Data.MaxValue) throw bad(u"one character or its code");
      return SetOrdProp(target, prop, static_cast<int32_t>(v));
    }
    case tkEnumeration: {
      const int32_t v = value.Kind == TFormValue::vkIdent ? GetEnumValue(type, value.Text) : -1;
      if (v < 0) throw bad(u"a value of " + type->Name.str());
      return SetOrdProp(target, prop, v);
    }
    case tkSet: {
      if (value.Kind != TFormValue::vkSet) throw bad(u"a set such as [a, b]");
      uint32_t bits = 0;
      for (const String& element : value.Elements) {
        const int32_t e = GetEnumValue(type->Data.CompType, element);
        if (e < 0 || e > 31)
          throw bad(u"elements of " + type->Data.CompType->Name.str() + u" (" + element + u" is none)");
        bits |= 1u << e;
      }
      return SetOrdProp(target, prop, static_cast<int32_t>(bits));
    }
    case tkInt64: {
      const int64_t min = type->Data.MinInt64Value;
      const int64_t max = type->Data.MaxInt64Value;
      // The bounds 0 and all bits mark an unsigned 64-bit type, whose values travel as the
      // int64_t of the same bits.
      if (min == 0 && max == -1) {
        if (value.Kind != TFormValue::vkInteger || (value.Negative && value.Magnitude != 0))
          throw bad(u"an integer from 0 to 18446744073709551615");
        return SetInt64Prop(target, prop, static_cast<int64_t>(value.Magnitude));
      }
      const std::optional<int64_t> v = value.Kind == TFormValue::vkInteger ? value.AsInt64() : std::nullopt;
      if (!v || *v < min || *v > max) throw bad(u"an integer from " + IntToStr(min) + u" to " + IntToStr(max));
      return SetInt64Prop(target, prop, *v);
    }
    case tkFloat: {
      if (value.Kind != TFormValue::vkInteger && value.Kind != TFormValue::vkFloat) throw bad(u"a number");
      const long double v = FloatOf(value, type->Data.FloatType);
      CheckDateHasText(type, static_cast<double>(v));
      return SetFloatProp(target, prop, v);
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      if (value.Kind != TFormValue::vkText) throw bad(u"a quoted string");
      return SetStrProp(target, prop, value.Text);
    case tkVariant:
      return SetVariantProp(target, prop, VariantOf(value, bad));
    case tkClass:
    case tkMethod:
      if (value.Kind != TFormValue::vkIdent)
        throw bad(type->Kind == tkClass ? u"a component name or nil" : u"a method name or nil");
      FFixups.push_back({line, target, prop, path, value.Text});
      return;
    default:
      throw EFormError(line, u"Property " + path + u" cannot be set from a form description");
    }
  }

  // The value that a name stands for in a well-known integer type whose form takes names
  // (colours and cursors, told apart by their type information), or none.
  static std::optional<int32_t> IntegerIdent(PTypeInfo type, StringView ident) {
    const TWellKnownValues* known = FindWellKnownValues(type);
    int32_t value = 0;
    if (known && known->FormIdent && known->FormIdent(ident, value)) return value;
    return std::nullopt;
  }

  // The number rounded once to the float type that will hold it: a float's text as the
  // decimal it is (so that every rendered float reads back exactly), an integer exactly.
  static long double FloatOf(const TFormValue& value, TFloatType floatType) {
    if (value.Kind == TFormValue::vkInteger) {
      const auto magnitude = static_cast<long double>(value.Magnitude);
      return value.Negative ? -magnitude : magnitude;
    }
    return StrToFloat(value.Source, floatType, DescriptionSettings());
  }

  // A date, time or date and time property takes only values that it can show as text.
  static void CheckDateHasText(PTypeInfo type, double value) {
    if (type == TypeInfo<TDateTime>()) DateTimeToStr(TDateTime{value}, DescriptionSettings());
    else if (type == TypeInfo<TDate>()) DateToStr(TDateTime{value}, DescriptionSettings());
    else if (type == TypeInfo<TTime>()) TimeToStr(TDateTime{value}, DescriptionSettings());
  }

  static StringView IntegerExpected(PTypeInfo type) {
    const TWellKnownValues* known = FindWellKnownValues(type);
    return known ? known->FormExpected : u"an integer";
  }

  template <class Bad>
  static Variant VariantOf(const TFormValue& value, Bad bad) {
    switch (value.Kind) {
    case TFormValue::vkInteger: {
      const std::optional<int64_t> v = value.AsInt64();
      if (!v)
        throw bad(u"an integer from " + IntToStr(std::numeric_limits<int64_t>::min()) + u" to " +
                  IntToStr(std::numeric_limits<int64_t>::max()));
      if (*v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max())
        return Variant::FromInteger(static_cast<int32_t>(*v));
      return Variant::FromInt64(*v);
    }
    case TFormValue::vkFloat:
      return Variant::FromDouble(static_cast<double>(StrToFloat(value.Source, ftDouble, DescriptionSettings())));
    case TFormValue::vkText:
      return Variant::FromText(value.Text);
    case TFormValue::vkIdent:
      if (SameText(value.Text, u"True")) return Variant::FromBoolean(true);
      if (SameText(value.Text, u"False")) return Variant::FromBoolean(false);
      break;
    default:
      break;
    }
    throw bad(u"a number, a string, True or False");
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
      Guarded(f.Line, [&] { Apply(f, resolved[i]); }, u"Property " + f.Path + u": ");
    }
  }

  void Apply(const TFixup& f, const TResolved& value) {
    if (f.Prop->PropType->Kind == tkClass) {
      TObject* old = GetObjectProp(f.Target, f.Prop);
      SetObjectProp(f.Target, f.Prop, value.Object);
      FApplied.push_back({f.Target, f.Prop, old, {}});
    } else {
      const TMethod old = GetMethodProp(f.Target, f.Prop);
      SetMethodProp(f.Target, f.Prop, value.Method);
      FApplied.push_back({f.Target, f.Prop, nullptr, old});
    }
  }

  TResolved Resolve(const TFixup& f) const {
    TResolved r;
    if (SameText(f.Name, u"nil")) return r;
    const PTypeInfo type = f.Prop->PropType;
    if (type->Kind == tkClass) {
      r.Object = SameText(f.Name, FForm.Name()) ? &FForm : FForm.FindComponent(f.Name);
      if (!r.Object)
        throw EFormError(f.Line, u"Property " + f.Path + u" names " + f.Name + u", which is no component of the form");
      const TClass wanted = type->Data.ClassType;
      if (!r.Object->InheritsFrom(wanted))
        throw EFormError(f.Line, u"Property " + f.Path + u" takes a " + wanted->ClassName().str() + u"; " + f.Name +
                                     u" is a " + r.Object->ClassName().str());
      return r;
    }
    r.Method = TMethod{FForm.MethodAddress(f.Name), &FForm};
    if (!r.Method.Code)
      throw EFormError(f.Line, u"Property " + f.Path + u" names " + f.Name + u", which is no published method of " +
                                   FForm.ClassName().str());
    if (r.Method.Entry()->Signature != type->Data.Signature)
      throw EFormError(f.Line, u"The method " + f.Name + u" does not have the parameters of " + type->Name.str());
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
    for (auto it = FApplied.rbegin(); it != FApplied.rend(); ++it) {
      try {
        if (it->Prop->PropType->Kind == tkClass) SetObjectProp(it->Target, it->Prop, it->OldObject);
        else SetMethodProp(it->Target, it->Prop, it->OldMethod);
      } catch (...) {
      }
    }
    for (auto it = FFilled.rbegin(); it != FFilled.rend(); ++it) {
      try {
        it->Field->Store(FForm, it->OldValue);
      } catch (...) {
      }
    }
    for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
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
  std::vector<TComponent*> FCreated;
  std::vector<int32_t> FCreatedLines;
  std::vector<TFilledField> FFilled;
  std::vector<TFixup> FFixups;
  std::vector<TAppliedFixup> FApplied;
};

} // namespace

void ReadForm(TComponent& AForm, StringView ADescription) { TFormReader(AForm, ADescription).Read(); }

} // namespace platform
