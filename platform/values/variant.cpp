/*
 * Builds variants from typed values and guards which payload a type code may go with. Plain values
 * are copied into the raw bytes, while texts and interfaces are moved into members of their own
 * once their code has been checked. Retagging refuses text and interface codes, so the code and
 * the member in use stay in step.
 */
#include "platform/values/variant.h"

#include "platform/text/exception.h"

namespace platform {

Variant Variant::Null() {
  Variant r;
  r.FVType = varNull;
  return r;
}
Variant Variant::FromSmallint(int16_t v) { return Plain(varSmallint, v); }
Variant Variant::FromInteger(int32_t v) { return Plain(varInteger, v); }
Variant Variant::FromSingle(float v) { return Plain(varSingle, v); }
Variant Variant::FromDouble(double v) { return Plain(varDouble, v); }
Variant Variant::FromCurrency(int64_t scaledBy10000) { return Plain(varCurrency, scaledBy10000); }
Variant Variant::FromDate(double v) { return Plain(varDate, v); }
// True is stored as -1, which sets all 16 bits.
Variant Variant::FromBoolean(bool v) { return Plain(varBoolean, static_cast<int16_t>(v ? -1 : 0)); }
Variant Variant::FromByte(uint8_t v) { return Plain(varByte, v); }
Variant Variant::FromShortInt(int8_t v) { return Plain(varShortInt, v); }
Variant Variant::FromWord(uint16_t v) { return Plain(varWord, v); }
Variant Variant::FromLongWord(uint32_t v) { return Plain(varLongWord, v); }
Variant Variant::FromInt64(int64_t v) { return Plain(varInt64, v); }
Variant Variant::FromUInt64(uint64_t v) { return Plain(varUInt64, v); }

Variant Variant::FromText(String text, TVarType type) {
  if (!VarIsTextType(type)) throw EVariantError(u"Invalid variant type for a text");
  Variant r;
  r.FVType = type;
  r.FText = std::move(text);
  return r;
}

Variant Variant::FromInterface(IInterfacePtr intf, TVarType type) {
  if (!VarIsInterfaceType(type)) throw EVariantError(u"Invalid variant type for an interface");
  Variant r;
  r.FVType = type;
  r.FIntf = std::move(intf);
  return r;
}

// Nothing is converted here: an Integer of -1 retagged as Int64 reads as 4294967295 on a
// little-endian machine, because the upper four bytes stay zero.
void Variant::SetPlainVType(TVarType type) {
  if (VarIsTextType(FVType) || VarIsInterfaceType(FVType) || VarIsTextType(type) || VarIsInterfaceType(type))
    throw EVariantError(u"Invalid variant type conversion");
  FVType = type;
}

} // namespace platform
