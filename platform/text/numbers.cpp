#include "platform/text/numbers.h"

#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/text/exception.h"

namespace platform {

String IntToStr(int64_t value) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return String(buf, end);
}

namespace {

// Reads an optional sign and decimal digits (any number of leading zeros) as an integer of
// type T; false for anything else and for values T cannot hold.
template <class T>
bool TryReadDecimal(StringView text, T& value) noexcept {
  if (text.empty()) return false;
  const bool negative = text[0] == u'-';
  if (negative && std::is_unsigned_v<T>) return false;
  std::size_t first = negative || text[0] == u'+' ? 1 : 0;
  while (first + 1 < text.size() && text[first] == u'0') ++first; // leading zeros carry no value
  const StringView digits = text.substr(first);
  constexpr std::size_t maxDigits = std::numeric_limits<T>::digits10 + 1;
  if (digits.empty() || digits.size() > maxDigits) return false;
  char buf[maxDigits + 1];
  std::size_t n = 0;
  if (negative) buf[n++] = '-';
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return false;
    buf[n++] = static_cast<char>(c);
  }
  T v = 0;
  const auto [end, ec] = std::from_chars(buf, buf + n, v);
  if (ec != std::errc() || end != buf + n) return false;
  value = v;
  return true;
}

[[noreturn]] void NotAnInteger(StringView text) {
  throw EConvertError(QuotedExcerpt(text) + u" is not a valid integer value");
}

} // namespace

String UIntToStr(uint64_t value) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return String(buf, end);
}

bool TryStrToInt(StringView text, int32_t& value) noexcept { return TryReadDecimal(text, value); }
bool TryStrToInt64(StringView text, int64_t& value) noexcept { return TryReadDecimal(text, value); }
bool TryStrToUInt64(StringView text, uint64_t& value) noexcept { return TryReadDecimal(text, value); }

int64_t StrToInt64(StringView text) {
  int64_t v = 0;
  if (!TryStrToInt64(text, v)) NotAnInteger(text);
  return v;
}

uint64_t StrToUInt64(StringView text) {
  uint64_t v = 0;
  if (!TryStrToUInt64(text, v)) NotAnInteger(text);
  return v;
}

int32_t StrToInt(StringView text) {
  int32_t v = 0;
  if (!TryStrToInt(text, v)) NotAnInteger(text);
  return v;
}

} // namespace platform
