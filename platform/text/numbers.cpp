#include "platform/text/numbers.h"

#include <charconv>
#include <string>

#include "platform/text/exception.h"

namespace platform {

String IntToStr(int64_t value) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return String(buf, end);
}

bool TryStrToInt(StringView text, int32_t& value) noexcept {
  if (text.empty()) return false;
  const bool negative = text[0] == u'-';
  std::size_t first = negative || text[0] == u'+' ? 1 : 0;
  while (first + 1 < text.size() && text[first] == u'0') ++first;  // leading zeros carry no value
  const StringView digits = text.substr(first);
  if (digits.empty() || digits.size() > 10) return false;
  char buf[11];
  std::size_t n = 0;
  if (negative) buf[n++] = '-';
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return false;
    buf[n++] = static_cast<char>(c);
  }
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(buf, buf + n, v);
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
