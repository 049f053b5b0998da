#include "PropList/ident_tables.h"

#include "platform/text/exception.h"
#include "platform/text/numbers.h"

namespace proplist::detail {

using namespace platform;

const TIdentMapEntry VariantNames[13] = {
    {0, u"Unassigned"}, {1, u"Null"},    {2, u"Smallint"},  {3, u"Integer"}, {4, u"Single"},
    {5, u"Double"},     {6, u"Currency"}, {7, u"Date"},     {8, u"OleStr"},  {11, u"Boolean"},
    {13, u"Unknown"},   {17, u"Byte"},    {256, u"String"},
};

const TIdentMapEntry ModalResults[15] = {
    {0, u"mrNone"},   {1, u"mrOk"},        {2, u"mrCancel"},    {3, u"mrAbort"},   {4, u"mrRetry"},
    {5, u"mrIgnore"}, {6, u"mrYes"},       {7, u"mrNo"},        {8, u"mrClose"},   {9, u"mrHelp"},
    {10, u"mrTryAgain"}, {11, u"mrContinue"}, {12, u"mrAll"},  {13, u"mrNoToAll"}, {14, u"mrYesToAll"},
};

String VariantName(int32_t AType) {
  String name;
  IntToIdent(AType, name, VariantNames);
  return name;
}

int32_t VariantType(StringView AName) {
  int32_t code = 0;
  if (!IdentToInt(AName, code, VariantNames)) throw EVariantError(u"'" + String(AName) + u"' is not a variant type name");
  return code;
}

bool ModalResultToIdent(int32_t ModalResult, String& Ident) { return IntToIdent(ModalResult, Ident, ModalResults); }

String ModalResultToString(int32_t ModalResult) {
  String name;
  if (ModalResultToIdent(ModalResult, name)) return name;
  return IntToStr(ModalResult);
}

int32_t StringToModalResult(StringView Ident) {
  int32_t value = 0;
  if (IdentToInt(Ident, value, ModalResults)) return value;
  return StrToInt(Ident);
}

TShortCut ShortCut(uint16_t Key, TShiftState Shift) {
  if (Key > 0xFF) return TShortCut{};
  uint16_t code = Key;
  if (Shift.Contains(ssShift)) code += 0x2000;
  if (Shift.Contains(ssCtrl)) code += 0x4000;
  if (Shift.Contains(ssAlt)) code += 0x8000;
  return static_cast<TShortCut>(code);
}

} // namespace proplist::detail
