#include "platform/text/numbers.h"

#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/text/exception.h"

namespace platform {

String IntToStr(int64_t value) {
  // The longest result, "-9223372036854775808", takes 20 characters, so the conversion cannot run
  // out of room.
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
  // This refuses "-0" too, although its value would fit.
  if (negative && std::is_unsigned_v<T>) return false;
  std::size_t first = negative || text[0] == u'+' ? 1 : 0;
  while (first + 1 < text.size() && text[first] == u'0') ++first; // leading zeros carry no value
  const StringView digits = text.substr(first);
  // The largest value has one digit more than digits10: 9 + 1 for the 2147483647 of int32_t.
  // Longer text is out of range, and the limit also bounds buf, whose extra place is for the
  // minus.
  constexpr std::size_t maxDigits = std::numeric_limits<T>::digits10 + 1;
  if (digits.empty() || digits.size() > maxDigits) return false;
  char buf[maxDigits + 1];
  std::size_t n = 0;
  if (negative) buf[n++] = '-';
  for (char16_t c : digits) {
    // The test must precede the cast, which would turn 0x0131 into '1'. It also stops a second
    // sign, as in "+-5".
    if (c < u'0' || c > u'9') return false;
    buf[n++] = static_cast<char>(c);
  }
  T v = 0;
  const auto [end, ec] = std::from_chars(buf, buf + n, v);
  // Catches values of permitted length that are still too large, such as 2147483648 for int32_t;
  // value is written only after this.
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

bool TryReadIntegerLiteral(StringView text, bool& negative, uint64_t& magnitude) noexcept {
  std::size_t i = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
  uint64_t base = 10;
  if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return false;
  uint64_t m = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    uint64_t digit = base;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    if (digit >= base || m > (std::numeric_limits<uint64_t>::max() - digit) / base) return false;
    m = m * base + digit;
  }
  negative = text[0] == u'-';
  magnitude = m;
  return true;
}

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
