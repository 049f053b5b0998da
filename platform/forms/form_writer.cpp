#include "platform/forms/form_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/objects/class_registry.h"
#include "platform/rtti/type_service.h"
#include "platform/text/date_time_text.h"
#include "platform/text/float_text.h"
#include "platform/text/numbers.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"

namespace platform {

EFormWriteError::EFormWriteError(String APath, StringView ADetail)
    : Exception(u"Property " + APath + u": " + String(ADetail)), FPath(std::move(APath)) {}

namespace {

// Floats are written with the reader's separator whatever the process-wide settings say.
const TFormatSettings& DescriptionNumbers() {
  static const TFormatSettings settings{};
  return settings;
}

void AppendHex4(String& out, char16_t unit) {
  static constexpr char16_t Digits[] = u"0123456789ABCDEF";
  out += u"\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += Digits[(unit >> shift) & 0xF];
}

// A quoted string with the reader's escapes: every code unit that is not printable ASCII as
// \uXXXX, so that any text survives, lone surrogates included.
void AppendQuoted(String& out, StringView text) {
  out += u'"';
  for (const char16_t c : text) {
    if (c == u'"' || c == u'\\') {
      out += u'\\';
      out += c;
    } else if (c >= 0x20 && c < 0x7F) {
      out += c;
    } else {
      AppendHex4(out, c);
    }
  }
  out += u'"';
}

class TFormWriter {
public:
  explicit TFormWriter(TComponent& root) : FRoot(root) {}

  String Form() {
    CheckName(FRoot, u"The form");
    Line(0) += u"object " + FRoot.Name() + u": " + FRoot.ClassName().str();
    FOut += u'\n';
    Properties(FRoot, u"", 1, FRoot.Name());
    for (int32_t i = 0; i < FRoot.ComponentCount(); ++i) Component(*FRoot.Components(i));
    FOut += u"end\n";
    return std::move(FOut);
  }

  String Statements(TObject& instance, const TWriteScope& scope) {
    FExpanding.assign(scope.Enclosing.begin(), scope.Enclosing.end());
    if (std::find(FExpanding.begin(), FExpanding.end(), &instance) == FExpanding.end())
      Properties(instance, String(scope.Prefix), std::max(scope.Level, 0), String(scope.PathName));
    return std::move(FOut);
  }

private:
  void Component(TComponent& component) {
    CheckName(component, u"A component of " + FRoot.Name());
    const String& className = component.ClassName().str();
    if (FindClass(className) != component.ClassType())
      throw EFormWriteError(component.Name(),
                            u"the class " + className + u" is not registered, so the component could not be read back");
    Line(1) += u"object " + component.Name() + u": " + className;
    FOut += u'\n';
    Properties(component, u"", 2, component.Name());
    Line(1) += u"end\n";
  }

  void CheckName(const TComponent& component, StringView what) {
    if (!IsValidIdent(component.Name()))
      throw EFormWriteError(component.Name(), String(what) + u" of class " + component.ClassName().str() +
                                                  u" has no name, so it cannot be written");
  }

  String& Line(int32_t level) {
    FOut.append(static_cast<std::size_t>(level) * 2, u' ');
    return FOut;
  }

  // The statements of one object; prefix is the dotted path from the block's object to it,
  // pathName the name of the block's component that starts the paths errors name.
  void Properties(TObject& instance, const String& prefix, int32_t level, const String& pathName) {
    FExpanding.push_back(&instance);
    for (PPropInfo prop : DeclaredProperties(instance.ClassType())) Property(instance, prop, prefix, level, pathName);
    FExpanding.pop_back();
  }

  // The published properties of a class in the order they were declared, sorted once per
  // class and write; none for a class without type information, which the reader cannot set.
  const std::vector<PPropInfo>& DeclaredProperties(TClass cls) {
    auto [it, added] = FDeclared.try_emplace(cls);
    if (added && cls->ClassInfo()) {
      const std::span<const PPropInfo> props = cls->Properties();
      it->second.assign(props.begin(), props.end());
      std::stable_sort(it->second.begin(), it->second.end(),
                       [](PPropInfo a, PPropInfo b) { return a->NameIndex < b->NameIndex; });
    }
    return it->second;
  }

  void Property(TObject& instance, PPropInfo prop, const String& prefix, int32_t level, const String& pathName) {
    if (!prop->StoredProc || !prop->GetProc) return;
    const PTypeInfo type = prop->PropType;
    const String name = prefix + prop->Name.str();
    auto fail = [&](StringView detail) -> EFormWriteError {
      return EFormWriteError(pathName.empty() ? name : pathName + u"." + name, detail);
    };
    const bool writable = prop->SetProc != nullptr;
    if (type->Kind == tkClass) {
      TObject* object = GetObjectProp(&instance, prop);
      if (!object) return;
      if (type->Data.ClassType->InheritsFrom(TComponent::StaticClass()) || ObjectAs<TComponent>(object)) {
        if (writable) Statement(level, name, NotNil(ComponentName(*object, fail), fail));
      } else if (std::find(FExpanding.begin(), FExpanding.end(), object) == FExpanding.end()) {
        Properties(*object, name + u".", level, pathName);
      }
      return;
    }
    if (!writable) return;
    String value;
    if (!Value(instance, prop, value, fail)) return;
    Statement(level, name, value);
  }

  // One line: Name = value.
  void Statement(int32_t level, const String& name, const String& value) {
    Line(level) += name;
    FOut += u" = ";
    FOut += value;
    FOut += u'\n';
  }

  // A name that the reader would take for no reference at all is refused.
  template <class Fail>
  static String NotNil(String name, Fail fail) {
    if (SameText(name, u"nil")) throw fail(u"it refers to " + name + u", a name that reads back as nil");
    return name;
  }

  // The name a reference is written as: the root's own name or that of a component it owns.
  template <class Fail>
  String ComponentName(TObject& object, Fail fail) const {
    if (&object == &FRoot) return FRoot.Name();
    const auto* component = ObjectAs<TComponent>(&object);
    if (component && component->Owner() == &FRoot && IsValidIdent(component->Name())) return component->Name();
    String described = object.ClassName().str();
    if (component && !component->Name().empty()) described = component->Name() + u" (" + described + u")";
    throw fail(u"refers to " + described + u", which is no component of " + FRoot.Name());
  }

  // The value text of a non-object property; false when it holds its default and is not written.
  template <class Fail>
  bool Value(TObject& instance, PPropInfo prop, String& out, Fail fail) const {
    const PTypeInfo type = prop->PropType;
    switch (type->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkSet: {
      const int32_t v = GetOrdProp(&instance, prop);
      if (prop->Default != NoDefault && v == prop->Default) return false;
      out = Ordinal(type, v, fail);
      return true;
    }
    case tkInt64: {
      const int64_t v = GetInt64Prop(&instance, prop);
      if (prop->Default != NoDefault && v == prop->Default) return false;
      // The bounds 0 and all bits mark an unsigned 64-bit type, whose values travel as the
      // int64_t of the same bits.
      out = type->Data.MinInt64Value == 0 && type->Data.MaxInt64Value == -1 ? UnsignedText(static_cast<uint64_t>(v))
                                                                            : IntToStr(v);
      return true;
    }
    case tkFloat: {
      const long double v = GetFloatProp(&instance, prop);
      if (v == 0) return false;
      out = Float(v, type->Data.FloatType, fail);
      CheckDateHasText(type, static_cast<double>(v), fail);
      return true;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString: {
      const String v = GetStrProp(&instance, prop);
      if (v.empty()) return false;
      AppendQuoted(out, v);
      return true;
    }
    case tkVariant: {
      const Variant v = GetVariantProp(&instance, prop);
      if (v.VType() == varEmpty) return false;
      out = VariantText(v, fail);
      return true;
    }
    case tkMethod: {
      const TMethod m = GetMethodProp(&instance, prop);
      if (!m.Code) return false;
      const ShortString method = FRoot.MethodName(m.Code);
      if (method.str().empty()) throw fail(u"its handler is no published method of " + FRoot.ClassName().str());
      if (m.Data != &FRoot)
        throw fail(u"its handler " + method.str() + u" is bound to another object than " + FRoot.Name());
      out = NotNil(method.str(), fail);
      return true;
    }
    case tkInterface:
      if (!GetInterfaceProp(&instance, prop)) return false;
      throw fail(u"an interface has no form-description text");
    default:
      // Pointers, class references, records and arrays: the type-information service reads no
      // value of these kinds, and the reader sets none.
      return false;
    }
  }

  template <class Fail>
  static String Ordinal(PTypeInfo type, int32_t v, Fail fail) {
    switch (type->Kind) {
    case tkInteger: {
      String ident;
      if (type == TypeInfo<TColor>() && ColorToIdent(static_cast<TColor>(v), ident)) return ident;
      if (type == TypeInfo<TCursor>() && CursorToIdent(static_cast<TCursor>(v), ident)) return ident;
      if (type->Data.OrdType == otULong) return IntToStr(static_cast<uint32_t>(v));
      return IntToStr(v);
    }
    case tkChar:
    case tkWChar: {
      String out;
      AppendQuoted(out, String(1, static_cast<char16_t>(v)));
      return out;
    }
    case tkEnumeration: {
      String name = v >= type->Data.MinValue && v <= type->Data.MaxValue ? GetEnumName(type, v) : String();
      if (name.empty()) throw fail(u"the value " + IntToStr(v) + u" has no name in " + type->Name.str());
      return name;
    }
    default: {
      const PTypeInfo element = type->Data.CompType;
      String out = u"[";
      const auto bits = static_cast<uint32_t>(v);
      for (int32_t e = 0; e < 32; ++e) {
        if (!((bits >> e) & 1u)) continue;
        String name = e >= element->Data.MinValue && e <= element->Data.MaxValue ? GetEnumName(element, e) : String();
        if (name.empty())
          throw fail(u"the set holds " + IntToStr(e) + u", which has no name in " + element->Name.str());
        if (out.size() > 1) out += u", ";
        out += name;
      }
      return out + u"]";
    }
    }
  }

  template <class Fail>
  static String Float(long double v, TFloatType floatType, Fail fail) {
    if (!std::isfinite(v)) throw fail(FloatToStr(v, DescriptionNumbers()) + u" has no form-description text");
    String text = FloatToStr(v, floatType, DescriptionNumbers());
    // A whole number past the integers' range must still read as a number with a fraction.
    if (text.size() > 18 && text.find_first_of(u".e") == String::npos) text += u".0";
    return text;
  }

  static String UnsignedText(uint64_t v) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), v).ptr;
    return String(std::begin(digits), end);
  }

  // A date, time or date and time that has no text is refused by the reader, so it is not
  // written.
  template <class Fail>
  static void CheckDateHasText(PTypeInfo type, double v, Fail fail) {
    try {
      if (type == TypeInfo<TDateTime>()) DateTimeToStr(TDateTime{v}, DescriptionNumbers());
      else if (type == TypeInfo<TDate>()) DateToStr(TDateTime{v}, DescriptionNumbers());
      else if (type == TypeInfo<TTime>()) TimeToStr(TDateTime{v}, DescriptionNumbers());
    } catch (const EConvertError& e) {
      throw fail(e.Message());
    }
  }

  // The variants that read back as they are: integers, Int64 outside the integer range,
  // doubles, UTF-16 strings and Booleans.
  template <class Fail>
  static String VariantText(const Variant& v, Fail fail) {
    switch (v.VType()) {
    case varInteger:
      return IntToStr(v.Raw<int32_t>());
    case varInt64: {
      const int64_t i = v.Raw<int64_t>();
      if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return IntToStr(i);
      break;
    }
    case varDouble: {
      String text = Float(v.Raw<double>(), ftDouble, fail);
      // A double that prints as a whole number still reads back as a double.
      if (text.find_first_of(u".e") == String::npos) text += u".0";
      return text;
    }
    case varUString: {
      String out;
      AppendQuoted(out, v.Text());
      return out;
    }
    case varBoolean:
      return v.Raw<int16_t>() ? u"True" : u"False";
    default:
      break;
    }
    throw fail(u"a Variant of type 0x" + HexCode(v.VType()) +
               u" does not read back as itself from form-description text");
  }

  static String HexCode(TVarType t) {
    String out;
    AppendHex4(out, t);
    return out.substr(2);
  }

  TComponent& FRoot;
  String FOut;
  std::vector<const TObject*> FExpanding;
  std::unordered_map<TClass, std::vector<PPropInfo>> FDeclared;
};

} // namespace

String WriteForm(TComponent& ARoot) { return TFormWriter(ARoot).Form(); }

String WriteProperties(TObject& AInstance, TComponent& ARoot, const TWriteScope& AScope) {
  return TFormWriter(ARoot).Statements(AInstance, AScope);
}

} // namespace platform
