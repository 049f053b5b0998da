#include "platform/values/set_text.h"

#include <algorithm>

#include "platform/rtti/type_service.h"
#include "platform/text/exception.h"
#include "platform/text/nearest_name.h"

namespace platform {

TSetRange SetRangeOf(PTypeInfo SetType) noexcept {
  if (!SetType || !SetType->Data.CompType) return {}; // only a set type has an element type
  const PTypeInfo element = SetType->Data.CompType;
  return {element, std::max<int64_t>(element->Data.MinValue, 0), std::min<int64_t>(element->Data.MaxValue, 31)};
}

String SetToText(uint32_t Bits, const TSetRange& Range) {
  String text = u"[";
  for (int64_t e = Range.Low; e <= Range.High; ++e) {
    if (((Bits >> e) & 1u) == 0) continue;
    if (text.size() > 1) text += u',';
    text += GetEnumName(Range.Element, static_cast<int32_t>(e));
  }
  text += u']';
  return text;
}

uint32_t TextToSet(StringView Text, const TSetRange& Range, StringView SetTypeName) {
  if (!Text.empty() && Text.front() == u'[') Text.remove_prefix(1);
  if (!Text.empty() && Text.back() == u']') Text.remove_suffix(1);
  uint32_t bits = 0;
  if (Text.empty()) return bits;
  for (;;) {
    const std::size_t comma = Text.find(u',');
    const StringView piece = Text.substr(0, comma);
    const int32_t v = GetEnumValue(Range.Element, piece);
    if (v < Range.Low || v > Range.High) {
      TNearestName nearest(piece);
      for (int64_t e = Range.Low; e <= Range.High; ++e)
        nearest.Consider(GetEnumName(Range.Element, static_cast<int32_t>(e)));
      throw EConvertError(QuotedExcerpt(piece) + u" is not an element of " + String(SetTypeName) +
                          nearest.Suggestion());
    }
    bits |= 1u << v;
    if (comma == StringView::npos) break;
    Text.remove_prefix(comma + 1);
  }
  return bits;
}

} // namespace platform
