#pragma once
// The entries of the value-codec table, one per kind of value, and the reads and writes they
// share. Internal to platform/values.

#include "platform/rtti/type_service.h"
#include "platform/values/value_codec.h"

namespace platform::detail {

// Reads through the type-information service; an unreachable site reads the kind's empty value.
inline int32_t SiteOrd(const TValueSite& s) { return s.Reachable() ? GetOrdProp(s.Instance, s.Prop) : 0; }
inline void SetSiteOrd(const TValueSite& s, int32_t v) {
  if (s.Reachable()) SetOrdProp(s.Instance, s.Prop, v);
}
// An ordinal of any width as the 64-bit value it stands for (GetInt64Prop).
inline int64_t SiteWide(const TValueSite& s) { return s.Reachable() ? GetInt64Prop(s.Instance, s.Prop) : 0; }
inline void SetSiteWide(const TValueSite& s, int64_t v) {
  if (s.Reachable()) SetInt64Prop(s.Instance, s.Prop, v);
}
inline long double SiteFloat(const TValueSite& s) { return s.Reachable() ? GetFloatProp(s.Instance, s.Prop) : 0; }
inline void SetSiteFloat(const TValueSite& s, long double v) {
  if (s.Reachable()) SetFloatProp(s.Instance, s.Prop, v);
}

// Whether an ordinal value is the property's declared default, which is not written.
inline bool IsOrdDefault(const TValueSite& s, int64_t v) noexcept {
  return !s.WriteDefault && s.Prop && s.Prop->Default != NoDefault && v == s.Prop->Default;
}

// The same for an ordinal read as 64 bits: the default, a 32-bit value, widened as the type's
// values are.
inline bool IsWideOrdDefault(const TValueSite& s, int64_t v) noexcept {
  return !s.WriteDefault && s.Prop && s.Prop->Default != NoDefault &&
         v == WidenOrdinal(s.Type->Data.OrdType, s.Prop->Default);
}

// "'text'", at most MaxQuotedUnits of it, for messages.
inline String Quoted(StringView text) { return QuotedExcerpt(text); }

// Numbers: integer, character, Int64 and UInt64, float, and the three date types.
extern const TValueCodec IntegerCodec;
extern const TValueCodec CharCodec;
extern const TValueCodec Int64Codec;
extern const TValueCodec UInt64Codec;
extern const TValueCodec FloatCodec;
extern const TValueCodec DateTimeCodec;
extern const TValueCodec DateCodec;
extern const TValueCodec TimeCodec;

// Names and texts: enumeration, set, the string kinds and variant.
extern const TValueCodec EnumerationCodec;
extern const TValueCodec SetCodec;
extern const TValueCodec StringCodec;
extern const TValueCodec VariantCodec;

// References: objects, methods and interfaces.
extern const TValueCodec ObjectCodec;
extern const TValueCodec MethodCodec;
extern const TValueCodec InterfaceCodec;

// Records held by value: a summary as text, refused as text; their fields are the properties.
extern const TValueCodec RecordCodec;

// Values that may hold nothing: optionals through their value's entry, pointers to records,
// smart pointers to objects.
extern const TValueCodec OptionalCodec;
extern const TValueCodec RecordPointerCodec;
extern const TValueCodec ObjectPointerCodec;
// Containers held by value: the element texts as text (a count for elements without one); their
// elements are the properties.
extern const TValueCodec ContainerCodec;

} // namespace platform::detail
