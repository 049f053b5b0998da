/*
 * Translates variant type codes to names and back by searching one table, so a row serves both
 * directions.
 */
#include "PropList/ident_tables.h"

#include "platform/text/exception.h"

namespace proplist::detail {

using namespace platform;

// Codes have gaps, so a row's position is not its code: 11 stands at index 9.
const TIdentMapEntry VariantNames[13] = {
    {0, u"Unassigned"}, {1, u"Null"},     {2, u"Smallint"}, {3, u"Integer"}, {4, u"Single"},
    {5, u"Double"},     {6, u"Currency"}, {7, u"Date"},     {8, u"OleStr"},  {11, u"Boolean"},
    {13, u"Unknown"},   {17, u"Byte"},    {256, u"String"},
};

String VariantName(int32_t AType) {
  String name;
  IntToIdent(AType, name, VariantNames);
  return name;
}

int32_t VariantType(StringView AName) {
  int32_t code = 0;
  // Only the lookup's result tells failure, since 0 is itself a valid code (Unassigned).
  if (!IdentToInt(AName, code, VariantNames))
    throw EVariantError(QuotedExcerpt(AName) + u" is not a variant type name");
  return code;
}

} // namespace proplist::detail
