/*
 * Turns raw bytes into UTF-16 text and stops the process with a message when a check fails.
 * Decoding rejects no input: the lead byte picks a form, and missing bytes read as zero. The text
 * is capped at MaxTextUnits.
 */
#include "fuzz_input.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

namespace {

// Units that text conversions tend to get wrong: blanks of other kinds, signs, digits of other
// scripts, letters whose case mapping is unusual, surrogates, and the units around them.
constexpr std::array<char16_t, 64> Tricky = {
    0x0000, 0x0009, 0x000A, 0x000D, 0x0020, 0x00A0, 0x1680, 0x2000, 0x200B, 0x2028, 0x3000, 0xFEFF, 0x002B,
    0x002D, 0x2212, 0xFE63, 0xFF0B, 0xFF0D, 0x002E, 0x002C, 0x066B, 0x066C, 0x00B7, 0x2024, 0x0660, 0x0669,
    0x06F0, 0x0966, 0xFF10, 0xFF19, 0x00B2, 0x2070, 0x0130, 0x0131, 0x00DF, 0x017F, 0x212A, 0x00B5, 0x03C2,
    0x1E9E, 0x0065, 0x0045, 0x0078, 0x0058, 0x005B, 0x005D, 0x0022, 0x005C, 0xD800, 0xDBFF, 0xDC00, 0xDFFF,
    0xD83D, 0xDE00, 0xFFFD, 0xFFFE, 0xFFFF, 0x0080, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xE000, 0xF8FF};

} // namespace

platform::String Utf16FromBytes(std::string_view bytes) {
  platform::String out;
  std::size_t i = 0;
  // Past the end this yields 0, so a form cut short still decodes: a final C1 alone gives (1 << 6)
  // | 0, which is 0x40.
  const auto next = [&]() -> unsigned { return i < bytes.size() ? static_cast<unsigned char>(bytes[i++]) : 0u; };
  while (i < bytes.size() && out.size() < MaxTextUnits) {
    const unsigned lead = next();
    if (lead < 0x80) {
      out.push_back(static_cast<char16_t>(lead));
    } else if (lead < 0xC0) {
      out.push_back(Tricky[lead - 0x80]);
    } else if (lead < 0xE0) {
      out.push_back(static_cast<char16_t>(((lead & 0x1F) << 6) | (next() & 0x3F)));
    } else if (lead < 0xF0) {
      // Read in its own statement because two next() calls within one expression would have no
      // fixed order.
      const unsigned b1 = next();
      out.push_back(static_cast<char16_t>(((lead & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (next() & 0x3F)));
    } else if (lead < 0xF8) {
      const unsigned b1 = next(), b2 = next();
      const unsigned cp =
          0x10000 + ((((lead & 0x07) << 18) | ((b1 & 0x3F) << 12) | ((b2 & 0x3F) << 6) | (next() & 0x3F)) % 0x100000);
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      // F9 03 gives (3 + 1) << 1, so 8 more copies. The largest count, 256 << 7, is cut to the
      // room left below.
      const std::size_t count = std::size_t{next() + 1} << (lead & 7);
      const char16_t unit = out.empty() ? u'0' : out.back();
      out.append(std::min(count, MaxTextUnits - std::min(out.size(), MaxTextUnits)), unit);
    }
  }
  // The loop tests the size only before each step, so a pair begun at 4095 units ends at 4097.
  // Trimming then leaves its first half alone.
  if (out.size() > MaxTextUnits) out.resize(MaxTextUnits);
  return out;
}

void Fail(std::string_view what, const platform::String& detail) {
  std::string text = platform::ToUtf8(detail.substr(0, 400));
  std::fprintf(stderr, "\n==ORACLE== %.*s: %s\n", static_cast<int>(what.size()), what.data(), text.c_str());
  std::fflush(stderr);
  std::abort();
}

} // namespace fuzzing
