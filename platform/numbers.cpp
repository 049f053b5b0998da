/*
 * Converts integers to decimal text and back through stack buffers; the throwing parser calls the
 * non-throwing one, so both accept the same texts.
 */
#include "platform/numbers.h"

#include <charconv>
#include <string>

#include "platform/exception.h"

namespace platform {

String IntToStr(int64_t value) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return String(buf, end);
}

bool TryStrToInt(StringView text, int32_t& value) noexcept {
  if (text.empty() || text.size() > 16) return false;
  char buf[16];
  std::size_t n = 0;
  for (char16_t c : text) {
    if (c > 0x7F) return false;
    buf[n++] = static_cast<char>(c);
  }
  const char* first = buf;
  // from_chars takes a minus but no plus, so one plus is skipped; "+-5" keeps its plus and fails.
  if (*first == '+' && n > 1 && first[1] != '-') ++first;
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(first, buf + n, v);
  // Refuses "2147483648" (overflow) and "12x" (unread tail), leaving the caller's value untouched.
  if (ec != std::errc() || end != buf + n) return false;
  value = v;
  return true;
}

int32_t StrToInt(StringView text) {
  int32_t v = 0;
  if (!TryStrToInt(text, v)) throw EConvertError(u"'" + String(text) + u"' is not a valid integer value");
  return v;
}

} // namespace platform
