/*
 * Turns set values into bracketed lists of element names and back, with element v held as bit v of
 * a 64-bit word. SetRangeOf supplies the element type and width the other functions work with, and
 * IsElement decides for both lookups, by number and by name, whether a value counts. TextToSet
 * takes its values from SetElementOf, so a value that reaches its shift is already below the
 * width.
 */
#include "platform/values/set_text.h"

#include <optional>

#include "platform/rtti/type_service.h"
#include "platform/text/exception.h"
#include "platform/text/nearest_name.h"

namespace platform {

TSetRange SetRangeOf(PTypeInfo SetType) noexcept {
  if (!SetType || !SetType->Data.CompType) return {}; // only a set type has an element type
  return {SetType->Data.CompType, SetWidth(SetType)};
}

namespace {

bool InRange(const TSetRange& Range, int64_t e) noexcept { return e >= 0 && e < Range.Width; }

// Whether E is an enumerator of the element type: one of its names, or a number from its
// MinValue to its MaxValue.
bool IsElement(const TSetRange& Range, int64_t e) {
  if (!InRange(Range, e) || !Range.Element) return false;
  // An enumeration is asked for a name, so a number between its bounds that has none is no
  // element.
  if (Range.Element->Kind == tkEnumeration) return !EnumeratorName(Range.Element, e).empty();
  const int32_t count = EnumeratorCount(Range.Element);
  return count > 0 && e >= EnumeratorValue(Range.Element, 0) && e <= EnumeratorValue(Range.Element, count - 1);
}

} // namespace

String SetElementName(const TSetRange& Range, int64_t E) {
  return IsElement(Range, E) ? GetEnumName(Range.Element, static_cast<int32_t>(E)) : String();
}

std::optional<int64_t> SetElementOf(const TSetRange& Range, StringView Name) {
  if (!Range.Element) return std::nullopt;
  const std::optional<int64_t> e = Range.Element->Kind == tkEnumeration
                                       ? FindEnumerator(Range.Element, Name)
                                       : std::optional<int64_t>(GetEnumValue(Range.Element, Name));
  if (!e || !IsElement(Range, *e)) return std::nullopt;
  return e;
}

String SetToText(uint64_t Bits, const TSetRange& Range) {
  String text = u"[";
  for (int32_t i = 0, count = EnumeratorCount(Range.Element); i < count; ++i) {
    const int64_t e = EnumeratorValue(Range.Element, i);
    // InRange must come before the shift, since shifting by a negative count or by 64 or more is
    // undefined. A set bit that no enumerator stands for leaves no trace in the text.
    if (!InRange(Range, e) || ((Bits >> e) & 1u) == 0) continue;
    if (text.size() > 1) text += u',';
    text += GetEnumName(Range.Element, static_cast<int32_t>(e));
  }
  text += u']';
  return text;
}

uint64_t TextToSet(StringView Text, const TSetRange& Range, StringView SetTypeName) {
  if (!Text.empty() && Text.front() == u'[') Text.remove_prefix(1);
  if (!Text.empty() && Text.back() == u']') Text.remove_suffix(1);
  uint64_t bits = 0;
  if (Text.empty()) return bits;
  for (;;) {
    const std::size_t comma = Text.find(u',');
    // Without a comma, find gives npos and substr takes all the rest as the last piece. Blanks are
    // not trimmed: "a, b" gives the pieces "a" and " b".
    const StringView piece = Text.substr(0, comma);
    const std::optional<int64_t> v = SetElementOf(Range, piece);
    if (!v) {
      TNearestName nearest(piece);
      for (int32_t i = 0, count = EnumeratorCount(Range.Element); i < count; ++i) {
        const int64_t e = EnumeratorValue(Range.Element, i);
        if (InRange(Range, e)) nearest.Consider(GetEnumName(Range.Element, static_cast<int32_t>(e)));
      }
      throw EConvertError(QuotedExcerpt(piece) + u" is not an element of " + String(SetTypeName) +
                          nearest.Suggestion());
    }
    bits |= uint64_t{1} << *v;
    if (comma == StringView::npos) break;
    Text.remove_prefix(comma + 1);
  }
  return bits;
}

} // namespace platform
