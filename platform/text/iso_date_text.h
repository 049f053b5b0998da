#pragma once
// Dates and times as ISO 8601 texts, whatever the process's format settings say: the date
// and time "2026-12-16T08:30:00", the date "2026-12-16", the time "08:30:00.25". Each text
// reads back as exactly the value it was made of; fractional seconds have the fewest digits
// (three at least) that do so.

#include "platform/rtti/well_known.h"
#include "platform/text/text.h"

namespace platform {

// The date, "T" and the time ("T00:00:00" at midnight). Raises EConvertError for a value
// that has no date text (docs/text-conversions.md) or none that reads back as this value.
[[nodiscard]] String IsoDateTimeText(TDateTime value);
// The date alone; raises EConvertError unless the value is a whole day with a date text.
[[nodiscard]] String IsoDateText(TDateTime value);
// The time alone; raises EConvertError unless the value lies in [0, 1).
[[nodiscard]] String IsoTimeText(TDateTime value);

// A date, optionally followed by "T" and a time (seconds with any fraction). Raises
// EConvertError naming the text for anything else (a blank for the "T", a zone, an impossible
// date), as StrToDateTime does.
[[nodiscard]] TDateTime IsoToDateTime(StringView text);
// A date alone, as whole days. Raises as IsoToDateTime.
[[nodiscard]] TDateTime IsoToDate(StringView text);
// A time alone, as a fraction of a day in [0, 1). Raises as IsoToDateTime.
[[nodiscard]] TDateTime IsoToTime(StringView text);

} // namespace platform
