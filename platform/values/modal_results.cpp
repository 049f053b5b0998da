/*
 * Translates modal result codes to names and back through one table, with decimal text as the
 * fallback both ways, so a code without a name survives the round trip.
 */
#include "platform/values/modal_results.h"

#include "platform/text/numbers.h"

namespace platform {
namespace {

constexpr TIdentMapEntry ModalResults[15] = {
    {0, u"mrNone"},      {1, u"mrOk"},        {2, u"mrCancel"}, {3, u"mrAbort"},    {4, u"mrRetry"},
    {5, u"mrIgnore"},    {6, u"mrYes"},       {7, u"mrNo"},     {8, u"mrClose"},    {9, u"mrHelp"},
    {10, u"mrTryAgain"}, {11, u"mrContinue"}, {12, u"mrAll"},   {13, u"mrNoToAll"}, {14, u"mrYesToAll"},
};

} // namespace

std::span<const TIdentMapEntry> ModalResultIdents() noexcept { return ModalResults; }

bool ModalResultToIdent(int32_t modalResult, String& ident) { return IntToIdent(modalResult, ident, ModalResults); }

String ModalResultToString(int32_t modalResult) {
  String name;
  if (ModalResultToIdent(modalResult, name)) return name;
  return IntToStr(modalResult);
}

int32_t StringToModalResult(StringView ident) {
  int32_t value = 0;
  // Names are tried first: "mrOk" gives 1, while "20" falls through to StrToInt, which also raises
  // the error.
  if (IdentToInt(ident, value, ModalResults)) return value;
  return StrToInt(ident);
}

} // namespace platform
