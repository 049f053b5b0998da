#pragma once
// Keyboard shortcuts as text, through the menu service.

#include <cstdint>

#include "platform/objects/interface.h"
#include "platform/rtti/well_known.h"
#include "platform/text/text.h"
#include "platform/values/shift_state.h"

namespace platform {

// The modifier bits of a shortcut; its low byte is a virtual-key code.
inline constexpr uint16_t scShift = 0x2000;
inline constexpr uint16_t scCtrl = 0x4000;
inline constexpr uint16_t scAlt = 0x8000;

// Virtual-key codes with names of their own; letters and digits are their upper-case
// characters, F1 to F24 are 112 to 135.
inline constexpr uint8_t vkBack = 8;
inline constexpr uint8_t vkTab = 9;
inline constexpr uint8_t vkReturn = 13;
inline constexpr uint8_t vkEscape = 27;
inline constexpr uint8_t vkSpace = 32;
inline constexpr uint8_t vkPrior = 33;
inline constexpr uint8_t vkNext = 34;
inline constexpr uint8_t vkEnd = 35;
inline constexpr uint8_t vkHome = 36;
inline constexpr uint8_t vkLeft = 37;
inline constexpr uint8_t vkUp = 38;
inline constexpr uint8_t vkRight = 39;
inline constexpr uint8_t vkDown = 40;
inline constexpr uint8_t vkInsert = 45;
inline constexpr uint8_t vkDelete = 46;
inline constexpr uint8_t vkNumpad0 = 96;
inline constexpr uint8_t vkMultiply = 106;
inline constexpr uint8_t vkAdd = 107;
inline constexpr uint8_t vkSubtract = 109;
inline constexpr uint8_t vkDecimal = 110;
inline constexpr uint8_t vkDivide = 111;
inline constexpr uint8_t vkF1 = 112;
inline constexpr uint8_t vkF12 = 123;
inline constexpr uint8_t vkF24 = 135;

// Texts of keyboard shortcuts, reached through TPlatformServices.
struct IMenuService : virtual IInterface {
  PLATFORM_INTERFACE(IMenuService, IInterface, "{8338685D-26BB-4421-AE54-1DC8456DC2A0}")
  // The shortcut's text ("Ctrl+A", "Shift+Ctrl+F12", "Shift+Alt+BkSp"); empty for 0 and for
  // codes with bits beside the key byte and the three modifiers.
  [[nodiscard]] virtual String ShortCutToText(TShortCut shortCut) = 0;
  // The shortcut a text names, letter case ignored; 0 for a text that names none.
  [[nodiscard]] virtual TShortCut TextToShortCut(StringView text) = 0;
};

// A new menu service with the platform's own texts: the modifiers "Shift+", "Ctrl+" and
// "Alt+" in that order, then the key's name ("A", "0", "F1", "BkSp", "Tab", "Enter", "Esc",
// "Space", "PgUp", "PgDn", "End", "Home", "Left", "Up", "Right", "Down", "Ins", "Del",
// "Num 0" to "Num 9", "Num *", "Num +", "Num -", "Num .", "Num /") or, for a key without one,
// "#" and its decimal code ("Ctrl+#186"). It reads the modifiers in any order, each once.
[[nodiscard]] TIntfPtr<IMenuService> CreateDefaultMenuService();

// The shortcut of a key code below 256 with Shift, Ctrl and Alt from Shift; 0 for a larger key.
TShortCut ShortCut(uint16_t key, TShiftState shift) noexcept;

// The shortcut a text names, read by the registered menu service; 0 for a text that names
// none, and for every text when no menu service is registered.
[[nodiscard]] TShortCut TextToShortCut(StringView text);

} // namespace platform
