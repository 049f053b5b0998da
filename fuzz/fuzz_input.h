#pragma once
// The fuzz targets' input: bytes become UTF-16 text by a small mapping that reaches every code
// unit (lone surrogates and NULs included) and long texts, while plain UTF-8 seeds read as
// themselves; and a failure that stops the run with a message.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text/text.h"

namespace fuzzing {

// The longest text the mapping makes, in code units: well past every limit a conversion has
// (255-unit names, 400 fraction digits, 256 nesting levels),
// short enough that a run stays fast (the huge-input tests go further).
inline constexpr std::size_t MaxTextUnits = 4096;

// Bytes to UTF-16 code units:
//   00-7F        the unit itself (NUL included);
//   C0-DF x      two-byte UTF-8 form, E0-EF x y three-byte form (any 16-bit unit, surrogates
//                included, continuation bytes taken as they are), F0-F7 x y z a pair of
//                surrogates for the code point the four-byte form names;
//   80-BF        one of 64 units that conversions tend to trip on (separators, signs and
//                digits of other scripts, case-changing letters, surrogates, U+FFFD, ...);
//   F8-FF n      the previous unit once more (n + 1) << (lead & 7) times (a long text).
// The result stops at MaxTextUnits.
platform::String Utf16FromBytes(std::string_view bytes);

// Reports an oracle violation on standard error and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what, const platform::String& detail = {});

// Aborts with What unless Condition holds.
inline void Check(bool condition, std::string_view what, const platform::String& detail = {}) {
  if (!condition) Fail(what, detail);
}

} // namespace fuzzing
