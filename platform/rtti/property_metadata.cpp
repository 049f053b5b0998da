/*
 * Checks a number against a property's declared range and words the error, as in "Property Width
 * takes 0 to 100, not 150".
 */
#include "platform/rtti/property_metadata.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/text/float_text.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

// A whole number within int64_t shows as one; any other value as the shortest float text.
String NumberText(long double value) {
  // Where long double cannot hold this maximum exactly it rounds up to 2^63, so the comparison
  // below is strict to keep the cast from overflowing.
  constexpr auto limit = static_cast<long double>(std::numeric_limits<int64_t>::max());
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < limit)
    return IntToStr(static_cast<int64_t>(value));
  return FloatToStr(value, ftExtended);
}

} // namespace

String TPropertyMetadata::RangeText() const {
  if (!HasRange) return {};
  return NumberText(Min) + u" to " + NumberText(Max);
}

// The base is built before FDetail, so the message reads detail before it is moved.
EOutOfRange::EOutOfRange(StringView name, String detail)
    : EPropertyError(u"Property " + String(name) + u" " + detail), FDetail(std::move(detail)) {}

void CheckRange(const TPropertyMetadata* metadata, StringView name, long double value) {
  if (!metadata || metadata->InRange(value)) return;
  throw EOutOfRange(name, u"takes " + metadata->RangeText() + u", not " + NumberText(value));
}

} // namespace platform
