/*
 * Converts colours to text and back, with one table of names serving both directions. Writing
 * tries the name first and falls back to $ and eight hex digits; reading tries a name, then hex
 * after $, then a decimal number. What ColorToString writes, StringToColor can read back. The
 * lookups report failure by returning false, and only StringToColor raises.
 */
#include "platform/values/colors.h"

#include <charconv>
#include <string>

#include "platform/text/exception.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

// The table and the lookups work on the signed code, so a colour with the top bit set, such as
// 0x8000000F, is a negative number here.
constexpr int32_t Code(TColor c) noexcept { return static_cast<int32_t>(c); }

// An entry added here is at once written, read and listed by ColorIdents.
constexpr TIdentMapEntry Colors[] = {
    {Code(clBlack), u"clBlack"},
    {Code(clMaroon), u"clMaroon"},
    {Code(clGreen), u"clGreen"},
    {Code(clOlive), u"clOlive"},
    {Code(clNavy), u"clNavy"},
    {Code(clPurple), u"clPurple"},
    {Code(clTeal), u"clTeal"},
    {Code(clGray), u"clGray"},
    {Code(clSilver), u"clSilver"},
    {Code(clRed), u"clRed"},
    {Code(clLime), u"clLime"},
    {Code(clYellow), u"clYellow"},
    {Code(clBlue), u"clBlue"},
    {Code(clFuchsia), u"clFuchsia"},
    {Code(clAqua), u"clAqua"},
    {Code(clWhite), u"clWhite"},
    {Code(clScrollBar), u"clScrollBar"},
    {Code(clBackground), u"clBackground"},
    {Code(clActiveCaption), u"clActiveCaption"},
    {Code(clInactiveCaption), u"clInactiveCaption"},
    {Code(clMenu), u"clMenu"},
    {Code(clWindow), u"clWindow"},
    {Code(clWindowFrame), u"clWindowFrame"},
    {Code(clMenuText), u"clMenuText"},
    {Code(clWindowText), u"clWindowText"},
    {Code(clCaptionText), u"clCaptionText"},
    {Code(clActiveBorder), u"clActiveBorder"},
    {Code(clInactiveBorder), u"clInactiveBorder"},
    {Code(clAppWorkSpace), u"clAppWorkSpace"},
    {Code(clHighlight), u"clHighlight"},
    {Code(clHighlightText), u"clHighlightText"},
    {Code(clBtnFace), u"clBtnFace"},
    {Code(clBtnShadow), u"clBtnShadow"},
    {Code(clGrayText), u"clGrayText"},
    {Code(clBtnText), u"clBtnText"},
    {Code(clInactiveCaptionText), u"clInactiveCaptionText"},
    {Code(clBtnHighlight), u"clBtnHighlight"},
    {Code(cl3DDkShadow), u"cl3DDkShadow"},
    {Code(cl3DLight), u"cl3DLight"},
    {Code(clInfoText), u"clInfoText"},
    {Code(clInfoBk), u"clInfoBk"},
    {Code(clHotLight), u"clHotLight"},
    {Code(clGradientActiveCaption), u"clGradientActiveCaption"},
    {Code(clGradientInactiveCaption), u"clGradientInactiveCaption"},
    {Code(clMenuHighlight), u"clMenuHighlight"},
    {Code(clMenuBar), u"clMenuBar"},
    {Code(clNone), u"clNone"},
    {Code(clDefault), u"clDefault"},
};

// Reads one to eight hex digits and leaves value alone on failure. The length limit keeps the text
// within buf and the number within 32 bits.
bool TryHex(StringView digits, uint32_t& value) {
  if (digits.empty() || digits.size() > 8) return false;
  char buf[8];
  std::size_t n = 0;
  for (char16_t c : digits) {
    // Must come before the narrowing cast, which would turn U+0141 into 0x41, the letter A, and
    // accept it as a digit.
    if (c > 0x7F) return false;
    buf[n++] = static_cast<char>(c);
  }
  uint32_t v = 0;
  const auto [end, ec] = std::from_chars(buf, buf + n, v, 16);
  // from_chars stops at the first character that is no digit, so 12G4 would pass as 12 without the
  // test of end.
  if (ec != std::errc() || end != buf + n) return false;
  value = v;
  return true;
}

} // namespace

// The span points at the static table, so it stays valid for the whole run.
std::span<const TIdentMapEntry> ColorIdents() noexcept { return Colors; }

String ColorToString(TColor color) {
  String ident;
  if (ColorToIdent(color, ident)) return ident;
  char buf[8];
  // Unsigned, so that no minus sign is written and eight characters of buf are enough for every
  // code.
  const auto code = static_cast<uint32_t>(Code(color));
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, code, 16);
  String out = u"$";
  // Pads to eight digits: an unnamed 0x00AB12CD comes from to_chars as ab12cd, gets two zeros and
  // ends as $00AB12CD.
  for (auto n = end - buf; n < 8; ++n) out += u'0';
  for (const char* p = buf; p != end; ++p) out += static_cast<char16_t>(*p >= 'a' ? *p - 32 : *p);
  return out;
}

TColor StringToColor(StringView text) {
  TColor color{};
  if (IdentToColor(text, color)) return color;
  uint32_t hex = 0;
  if (!text.empty() && text[0] == u'$') {
    // Fewer than eight digits will do: $FF gives 255. $FFFFFFFF wraps to the code -1. Bad digits
    // after $ lead to the exception, without a try as a decimal number.
    if (TryHex(text.substr(1), hex)) return TColor(static_cast<int32_t>(hex));
  } else if (int32_t code = 0; TryStrToInt(text, code)) {
    return TColor(code);
  }
  throw EConvertError(QuotedExcerpt(text) + u" is not a valid colour");
}

bool ColorToIdent(TColor color, String& ident) { return IntToIdent(Code(color), ident, Colors); }

// Leaves color unchanged when the name is not in the table.
bool IdentToColor(StringView ident, TColor& color) noexcept {
  int32_t code = 0;
  if (!IdentToInt(ident, code, Colors)) return false;
  color = TColor(code);
  return true;
}

} // namespace platform
