#pragma once
// The well-known value types, distinct C++ types so that their type information is their own.

#include <cstdint>
#include <string>

namespace platform {

using Boolean = bool;

// A colour: red in bits 0-7, green in 8-15, blue in 16-23; 0x80000000 + n is system colour n.
enum class TColor : int32_t {};
// A cursor shape code; 0 is the default cursor, the predefined shapes are negative.
enum class TCursor : int16_t {};
// The result a window closes with.
enum class TModalResult : int32_t {};
// A key code in the low byte plus 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt.
enum class TShortCut : uint16_t {};

// A count of days since 1899-12-30 whose fraction is the time of day.
struct TDateTime {
  double Value = 0;
  [[nodiscard]] friend constexpr bool operator==(TDateTime, TDateTime) = default;
};
// A date-only value with the representation of TDateTime.
struct TDate {
  double Value = 0;
  [[nodiscard]] friend constexpr bool operator==(TDate, TDate) = default;
};
// A time-only value with the representation of TDateTime.
struct TTime {
  double Value = 0;
  [[nodiscard]] friend constexpr bool operator==(TTime, TTime) = default;
};

// Distinct text types for the string kinds other than the UTF-16 string.
struct AnsiString { // tkLString: 8-bit text, UTF-8 here
  std::string Value;
  [[nodiscard]] friend bool operator==(const AnsiString&, const AnsiString&) = default;
};
struct WideString { // tkWString
  std::u16string Value;
  [[nodiscard]] friend bool operator==(const WideString&, const WideString&) = default;
};

} // namespace platform
