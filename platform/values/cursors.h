#pragma once
// Cursors by name, and the shapes the window layer shows for them.

#include <cstdint>
#include <span>

#include "platform/rtti/well_known.h"
#include "platform/text/text.h"
#include "platform/values/ident_map.h"

namespace platform {

inline constexpr TCursor crDefault = TCursor(0);
inline constexpr TCursor crNone = TCursor(-1);
inline constexpr TCursor crArrow = TCursor(-2);
inline constexpr TCursor crCross = TCursor(-3);
inline constexpr TCursor crIBeam = TCursor(-4);
inline constexpr TCursor crSize = TCursor(-5);
inline constexpr TCursor crSizeNESW = TCursor(-6);
inline constexpr TCursor crSizeNS = TCursor(-7);
inline constexpr TCursor crSizeNWSE = TCursor(-8);
inline constexpr TCursor crSizeWE = TCursor(-9);
inline constexpr TCursor crUpArrow = TCursor(-10);
inline constexpr TCursor crHourGlass = TCursor(-11);
inline constexpr TCursor crDrag = TCursor(-12);
inline constexpr TCursor crNoDrop = TCursor(-13);
inline constexpr TCursor crHSplit = TCursor(-14);
inline constexpr TCursor crVSplit = TCursor(-15);
inline constexpr TCursor crMultiDrag = TCursor(-16);
inline constexpr TCursor crSQLWait = TCursor(-17);
inline constexpr TCursor crNo = TCursor(-18);
inline constexpr TCursor crAppStart = TCursor(-19);
inline constexpr TCursor crHelp = TCursor(-20);
inline constexpr TCursor crHandPoint = TCursor(-21);
inline constexpr TCursor crSizeAll = TCursor(-22);

// The shapes a cursor code is drawn as; each has one standard window-system cursor.
enum class TCursorShape : uint8_t {
  Default, // whatever the surroundings show
  Blank,   // no cursor at all
  Arrow,
  UpArrow,
  Cross,
  IBeam,
  SizeAll,
  SizeNESW, // diagonal, up-right to down-left
  SizeNS,
  SizeNWSE, // diagonal, up-left to down-right
  SizeWE,
  Wait,
  Busy, // an arrow with a wait sign
  DragMove,
  DragCopy,
  Forbidden,
  SplitH, // a splitter moved left and right
  SplitV, // a splitter moved up and down
  WhatsThis,
  PointingHand,
};

// Every named cursor, crDefault (0) down to crSizeAll (-22).
[[nodiscard]] std::span<const TIdentMapEntry> CursorIdents() noexcept;

// The shape a cursor code is drawn as; Default for a code without a name.
[[nodiscard]] TCursorShape CursorShape(TCursor cursor) noexcept;
// The cursor's name ("crArrow"), else its signed decimal code ("-30", "5").
[[nodiscard]] String CursorToString(TCursor cursor);
// A cursor name (letter case ignored) or a signed decimal code from -32768 to 32767. Raises
// EConvertError naming the text for anything else.
TCursor StringToCursor(StringView text);
// The cursor's name; false (Ident untouched) for a code that has none.
[[nodiscard]] bool CursorToIdent(TCursor cursor, String& ident);
// The cursor of that name, letter case ignored; false (Cursor untouched) for no such name.
[[nodiscard]] bool IdentToCursor(StringView ident, TCursor& cursor) noexcept;

} // namespace platform
