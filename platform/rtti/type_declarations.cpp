/*
 * Builds the records behind TypeInfo<T>() for the built-in types, and holds factories that the
 * declaration macros and templates of the header call for enumerations, sets, interfaces and
 * opaque types. Small helpers fill a record by value, and the caller keeps it in a function-local
 * static, so it is built on the first call and keeps one address from then on. That address
 * matters because records point at each other: a set at its elements, an interface at its parent,
 * an enumeration at itself.
 */
#include "platform/rtti/type_declarations.h"

#include <limits>

namespace platform {
namespace {

// Takes the bounds as int64_t so that the maximum of uint32_t arrives whole, then keeps the low 32
// bits: 4294967295 is stored as -1, and OrdType tells a reader to take it as unsigned.
TTypeInfo Ordinal(TTypeKind kind, StringView name, TOrdType ordType, int64_t min, int64_t max) {
  TTypeInfo info;
  info.Kind = kind;
  info.Name = name;
  info.Data.OrdType = ordType;
  info.Data.MinValue = static_cast<int32_t>(min);
  info.Data.MaxValue = static_cast<int32_t>(max);
  return info;
}

// Sets no bounds. TDateTime, TDate and TTime share ftDouble with Double, so only Name tells these
// four apart.
TTypeInfo Float(StringView name, TFloatType floatType) {
  TTypeInfo info;
  info.Kind = tkFloat;
  info.Name = name;
  info.Data.FloatType = floatType;
  return info;
}

TTypeInfo Plain(TTypeKind kind, StringView name) {
  TTypeInfo info;
  info.Kind = kind;
  info.Name = name;
  return info;
}

template <class T>
TTypeInfo Integer(StringView name, TOrdType ordType) {
  return Ordinal(tkInteger, name, ordType, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

} // namespace

namespace detail {

std::vector<ShortString> SplitNames(StringView list) {
  std::vector<ShortString> names;
  std::size_t start = 0;
  // With <=, an empty list still makes one pass, whose empty piece is dropped. After the last
  // piece start becomes size + 1, which ends the loop.
  while (start <= list.size()) {
    std::size_t end = list.find(u',', start);
    if (end == StringView::npos) end = list.size();
    StringView piece = list.substr(start, end - start);
    while (!piece.empty() && piece.front() == u' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == u' ') piece.remove_suffix(1);
    if (!piece.empty()) names.emplace_back(piece);
    start = end + 1;
  }
  return names;
}

std::vector<ShortString> SignatureParamNames(StringView signature) {
  const std::size_t open = signature.find(u'(');
  // The last closing parenthesis is taken, so one inside a parameter's type does not cut the list
  // short.
  const std::size_t close = signature.rfind(u')');
  if (open == StringView::npos || close == StringView::npos || close <= open) return {};
  std::vector<ShortString> names;
  for (const ShortString& piece : SplitNames(signature.substr(open + 1, close - open - 1))) {
    StringView p = piece;
    std::size_t end = p.size();
    // Walks back from the end over identifier characters: "TObject* Sender" stops at the blank and
    // yields "Sender". A piece ending in another character, such as "TObject*", adds an empty
    // name, which keeps later names at their parameter's position.
    std::size_t begin = end;
    auto isIdent = [](char16_t c) {
      return c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    while (begin > 0 && isIdent(p[begin - 1])) --begin;
    names.emplace_back(p.substr(begin, end - begin));
  }
  return names;
}

TTypeInfo MakeEnumType(PTypeInfo self, StringView name, TOrdType ordType, std::vector<ShortString> names) {
  // Values are taken to run from 0 in the order of names, so False and True give the bounds 0 and
  // 1.
  TTypeInfo info = Ordinal(tkEnumeration, name, ordType, 0, static_cast<int64_t>(names.size()) - 1);
  info.Data.EnumNames = std::move(names);
  // self is usually the address of the static still being initialized by this call, so it may be
  // stored here but not read through.
  info.Data.BaseType = self;
  return info;
}

// Needs a non-null elementType that outlives the set's record. Elements 0 to 31 match the 32 bits
// of otULong; a maximum of 32 throws, and a static being initialized by the call stays unbuilt, so
// the next use tries again.
TTypeInfo MakeSetType(StringView name, PTypeInfo elementType) {
  const TTypeData& element = elementType->Data;
  if (element.MinValue < 0 || element.MaxValue > 31)
    throw Exception(u"The set type " + String(name) + u" needs elements between 0 and 31");
  TTypeInfo info = Ordinal(tkSet, name, otULong, 0, 0);
  info.Data.CompType = elementType;
  return info;
}

TTypeInfo MakeInterfaceType(StringView name, PTypeInfo parent, const TGUID& guid, const char* file) {
  TTypeInfo info = Plain(tkInterface, name);
  info.Data.IntfParent = parent;
  info.Data.Guid = guid;
  // Marks Guid as filled in; a parent of null stands for an interface without one.
  info.Data.IntfFlags.Include(ifHasGuid);
  info.Data.IntfUnit = UnitNameOf(file);
  return info;
}

TTypeInfo MakeOpaqueType(StringView name, TTypeKind kind) { return Plain(kind, name); }

} // namespace detail

PTypeInfo BooleanTypeInfo() { return TypeInfo<bool>(); }

template <>
PTypeInfo TypeInfo<bool>() {
  static const TTypeInfo info = detail::MakeEnumType(&info, u"Boolean", otUByte, {u"False", u"True"});
  return &info;
}

#define PLATFORM_BUILTIN(Type, ...)            \
  template <>                                  \
  PTypeInfo TypeInfo<Type>() {                 \
    static const TTypeInfo info = __VA_ARGS__; \
    return &info;                              \
  }

// Each type listed must be distinct in C++, since two names for one type would define the same
// specialization twice.
PLATFORM_BUILTIN(int8_t, Integer<int8_t>(u"ShortInt", otSByte))
PLATFORM_BUILTIN(uint8_t, Integer<uint8_t>(u"Byte", otUByte))
PLATFORM_BUILTIN(int16_t, Integer<int16_t>(u"SmallInt", otSWord))
PLATFORM_BUILTIN(uint16_t, Integer<uint16_t>(u"Word", otUWord))
PLATFORM_BUILTIN(int32_t, Integer<int32_t>(u"Integer", otSLong))
PLATFORM_BUILTIN(uint32_t, Ordinal(tkInteger, u"Cardinal", otULong, 0, -1))
PLATFORM_BUILTIN(char, Ordinal(tkChar, u"AnsiChar", otUByte, 0, 255))
PLATFORM_BUILTIN(char16_t, Ordinal(tkWChar, u"WideChar", otUWord, 0, 65535))
PLATFORM_BUILTIN(float, Float(u"Single", ftSingle))
PLATFORM_BUILTIN(double, Float(u"Double", ftDouble))
PLATFORM_BUILTIN(long double, Float(u"Extended", ftExtended))
PLATFORM_BUILTIN(String, Plain(tkUString, u"string"))
PLATFORM_BUILTIN(AnsiString, Plain(tkLString, u"AnsiString"))
PLATFORM_BUILTIN(WideString, Plain(tkWString, u"WideString"))
PLATFORM_BUILTIN(std::string, Plain(tkLString, u"UTF8String"))
PLATFORM_BUILTIN(Variant, Plain(tkVariant, u"Variant"))
PLATFORM_BUILTIN(TColor, Integer<int32_t>(u"TColor", otSLong))
PLATFORM_BUILTIN(TCursor, Integer<int16_t>(u"TCursor", otSWord))
PLATFORM_BUILTIN(TModalResult, Integer<int32_t>(u"TModalResult", otSLong))
PLATFORM_BUILTIN(TShortCut, Integer<uint16_t>(u"TShortCut", otUWord))
PLATFORM_BUILTIN(TDateTime, Float(u"TDateTime", ftDouble))
PLATFORM_BUILTIN(TDate, Float(u"TDate", ftDouble))
PLATFORM_BUILTIN(TTime, Float(u"TTime", ftDouble))
PLATFORM_BUILTIN(void*, Plain(tkPointer, u"Pointer"))
PLATFORM_BUILTIN(TClass, Plain(tkClassRef, u"TClass"))

template <>
PTypeInfo TypeInfo<int64_t>() {
  // The lambda lets the record be completed in steps and still end up const; 64-bit bounds have
  // fields of their own, as MinValue and MaxValue hold 32 bits.
  static const TTypeInfo info = [] {
    TTypeInfo i = Plain(tkInt64, u"Int64");
    i.Data.MinInt64Value = std::numeric_limits<int64_t>::min();
    i.Data.MaxInt64Value = std::numeric_limits<int64_t>::max();
    return i;
  }();
  return &info;
}

// UInt64 is tkInt64 with the bounds 0 and all bits: its values travel as the int64_t of
// the same bits.
template <>
PTypeInfo TypeInfo<uint64_t>() {
  static const TTypeInfo info = [] {
    TTypeInfo i = Plain(tkInt64, u"UInt64");
    i.Data.MinInt64Value = 0;
    // Read as uint64_t this is 18446744073709551615; compared as signed it would lie below the
    // minimum.
    i.Data.MaxInt64Value = -1;
    return i;
  }();
  return &info;
}

template <>
PTypeInfo TypeInfo<ShortString>() {
  static const TTypeInfo info = [] {
    TTypeInfo i = Plain(tkString, u"ShortString");
    i.Data.MaxLength = 255;
    return i;
  }();
  return &info;
}

} // namespace platform
