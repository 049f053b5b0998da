#pragma once
// Colours by name: the basic colours, the system colours and their texts.

#include <array>
#include <cstdint>
#include <span>

#include "platform/rtti/well_known.h"
#include "platform/text/text.h"
#include "platform/values/ident_map.h"

namespace platform {

[[nodiscard]] constexpr TColor SystemColor(int32_t index) noexcept {
  return TColor(static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index)));
}

inline constexpr TColor clBlack = TColor(0x000000);
inline constexpr TColor clMaroon = TColor(0x000080);
inline constexpr TColor clGreen = TColor(0x008000);
inline constexpr TColor clOlive = TColor(0x008080);
inline constexpr TColor clNavy = TColor(0x800000);
inline constexpr TColor clPurple = TColor(0x800080);
inline constexpr TColor clTeal = TColor(0x808000);
inline constexpr TColor clGray = TColor(0x808080);
inline constexpr TColor clSilver = TColor(0xC0C0C0);
inline constexpr TColor clRed = TColor(0x0000FF);
inline constexpr TColor clLime = TColor(0x00FF00);
inline constexpr TColor clYellow = TColor(0x00FFFF);
inline constexpr TColor clBlue = TColor(0xFF0000);
inline constexpr TColor clFuchsia = TColor(0xFF00FF);
inline constexpr TColor clAqua = TColor(0xFFFF00);
inline constexpr TColor clWhite = TColor(0xFFFFFF);
// No colour, and the colour a control takes from its surroundings.
inline constexpr TColor clNone = TColor(0x1FFFFFFF);
inline constexpr TColor clDefault = TColor(0x20000000);

inline constexpr TColor clScrollBar = SystemColor(0);
inline constexpr TColor clBackground = SystemColor(1);
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clMenu = SystemColor(4);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowFrame = SystemColor(6);
inline constexpr TColor clMenuText = SystemColor(7);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clActiveBorder = SystemColor(10);
inline constexpr TColor clInactiveBorder = SystemColor(11);
inline constexpr TColor clAppWorkSpace = SystemColor(12);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clBtnShadow = SystemColor(16);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor clBtnHighlight = SystemColor(20);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoText = SystemColor(23);
inline constexpr TColor clInfoBk = SystemColor(24);
inline constexpr TColor clHotLight = SystemColor(26);
inline constexpr TColor clGradientActiveCaption = SystemColor(27);
inline constexpr TColor clGradientInactiveCaption = SystemColor(28);
inline constexpr TColor clMenuHighlight = SystemColor(29);
inline constexpr TColor clMenuBar = SystemColor(30);

// The 16 basic colours, black to white, in the order choices list them.
inline constexpr std::array<TColor, 16> BasicColors = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                                       clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                                       clBlue,  clFuchsia, clAqua,   clWhite};

// Every named colour: the basic colours, the system colours by index, clNone, clDefault.
[[nodiscard]] std::span<const TIdentMapEntry> ColorIdents() noexcept;

// The colour's name ("clRed", "clBtnFace"), else "$" and its code in eight upper-case
// hexadecimal digits ("$00123456", "$8000001F").
[[nodiscard]] String ColorToString(TColor color);
// A colour name (letter case ignored), "$" and one to eight hexadecimal digits, or a signed
// decimal 32-bit code. Raises EConvertError naming the text for anything else.
TColor StringToColor(StringView text);
// The colour's name; false (Ident untouched) for a colour that has none.
[[nodiscard]] bool ColorToIdent(TColor color, String& ident);
// The colour of that name, letter case ignored; false (Color untouched) for no such name.
[[nodiscard]] bool IdentToColor(StringView ident, TColor& color) noexcept;

} // namespace platform
