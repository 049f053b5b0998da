/*
 * Converts cursor codes to and from text and picks the shape drawn for each, all from one table of
 * rows. The shape lookup indexes that table by the negated code, while the name lookups search an
 * identifier map derived from it at compile time. Text conversions try the name first and fall
 * back to a decimal number.
 */
#include "platform/values/cursors.h"

#include <array>
#include <limits>

#include "platform/text/exception.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

struct TCursorRow {
  StringView Name;
  TCursorShape Shape;
};

// Codes 0 to -22 in order: row i names code -i.
constexpr TCursorRow Rows[] = {
    {u"crDefault", TCursorShape::Default},    {u"crNone", TCursorShape::Blank},
    {u"crArrow", TCursorShape::Arrow},        {u"crCross", TCursorShape::Cross},
    {u"crIBeam", TCursorShape::IBeam},        {u"crSize", TCursorShape::SizeAll},
    {u"crSizeNESW", TCursorShape::SizeNESW},  {u"crSizeNS", TCursorShape::SizeNS},
    {u"crSizeNWSE", TCursorShape::SizeNWSE},  {u"crSizeWE", TCursorShape::SizeWE},
    {u"crUpArrow", TCursorShape::UpArrow},    {u"crHourGlass", TCursorShape::Wait},
    {u"crDrag", TCursorShape::DragMove},      {u"crNoDrop", TCursorShape::Forbidden},
    {u"crHSplit", TCursorShape::SplitH},      {u"crVSplit", TCursorShape::SplitV},
    {u"crMultiDrag", TCursorShape::DragCopy}, {u"crSQLWait", TCursorShape::Wait},
    {u"crNo", TCursorShape::Forbidden},       {u"crAppStart", TCursorShape::Busy},
    {u"crHelp", TCursorShape::WhatsThis},     {u"crHandPoint", TCursorShape::PointingHand},
    {u"crSizeAll", TCursorShape::SizeAll},
};
// Catches a missing or extra row (1 - (-22) = 23), but not two rows in swapped order.
static_assert(std::size(Rows) == 1 - static_cast<int>(crSizeAll));

// Row 2 becomes the entry {-2, "crArrow"}.
constexpr auto Cursors = [] {
  std::array<TIdentMapEntry, std::size(Rows)> map{};
  for (std::size_t i = 0; i < map.size(); ++i) map[i] = {-static_cast<int32_t>(i), Rows[i].Name};
  return map;
}();

} // namespace

std::span<const TIdentMapEntry> CursorIdents() noexcept { return Cursors; }

TCursorShape CursorShape(TCursor cursor) noexcept {
  // Negated as an int, so -32768 gives 32768 without overflow and fails the range check; code 5
  // gives -5 and fails too.
  const int index = -static_cast<int>(cursor);
  if (index < 0 || index >= static_cast<int>(std::size(Rows))) return TCursorShape::Default;
  return Rows[index].Shape;
}

String CursorToString(TCursor cursor) {
  String ident;
  if (CursorToIdent(cursor, ident)) return ident;
  return IntToStr(static_cast<int>(cursor));
}

TCursor StringToCursor(StringView text) {
  TCursor cursor{};
  if (IdentToCursor(text, cursor)) return cursor;
  int32_t code = 0;
  // The range is checked before narrowing, since 40000 would otherwise wrap to -25536. A code in
  // range needs no name, so "-30" is accepted.
  if (TryStrToInt(text, code) && code >= std::numeric_limits<int16_t>::min() &&
      code <= std::numeric_limits<int16_t>::max())
    return TCursor(static_cast<int16_t>(code));
  throw EConvertError(QuotedExcerpt(text) + u" is not a valid cursor");
}

bool CursorToIdent(TCursor cursor, String& ident) { return IntToIdent(static_cast<int>(cursor), ident, Cursors); }

bool IdentToCursor(StringView ident, TCursor& cursor) noexcept {
  int32_t code = 0;
  if (!IdentToInt(ident, code, Cursors)) return false;
  // Map values run from -22 to 0, so the narrowing loses nothing.
  cursor = TCursor(static_cast<int16_t>(code));
  return true;
}

} // namespace platform
