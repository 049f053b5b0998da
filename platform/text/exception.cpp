/*
 * Fills message patterns in one left-to-right pass and keeps each exception's text in both UTF-16
 * and UTF-8.
 */
#include "platform/text/exception.h"

namespace platform {

// FWhat converts the member, which is declared and so initialised first, because the parameter is
// already moved from.
Exception::Exception(String message) : FMessage(std::move(message)), FWhat(ToUtf8(FMessage)) {}

Exception Exception::CreateFmt(StringView pattern, std::initializer_list<StringView> args) {
  return Exception(Format(pattern, args));
}

String Format(StringView pattern, std::initializer_list<StringView> args) {
  String out;
  out.reserve(pattern.size());
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size()) {
      if (pattern[i + 1] == u's') {
        // Markers beyond the last argument vanish; inserted text is not scanned again.
        if (next != args.end()) out += *next++;
        ++i;
        continue;
      }
      if (pattern[i + 1] == u'%') {
        out += u'%';
        ++i;
        continue;
      }
    }
    // A '%' at the end or before another character stays: "5%" gives "5%".
    out += pattern[i];
  }
  return out;
}

} // namespace platform
