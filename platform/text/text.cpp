/*
 * Converts text between UTF-16 and UTF-8, and compares, upper-cases and quotes UTF-16 text. Both
 * converters work one code point at a time: they decode it, put U+FFFD in place of a malformed one
 * and pass the result to the append helper of the other encoding. Case mapping works on single
 * code units instead, through a search in a table of runs, so it keeps the length of the text.
 */
#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace platform {
namespace {

// Code units whose upper-case form lies Delta away. Step tells which units from First to Last take
// part: a run from 0x101 to 0x105 with Step 2 covers 0x101, 0x103 and 0x105 and leaves 0x102
// alone.
struct CaseRun {
  char16_t First;
  char16_t Last;
  int32_t Delta;
  int32_t Step;
};

constexpr CaseRun UpperRuns[] = {
#include "platform/text/detail/upper_case_table.inc"
};

constexpr char32_t Replacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(String& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    // U+1F600 leaves 0xF600 here, whose upper and lower ten bits give D83D DE00.
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

} // namespace

std::string ToUtf8(StringView text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = Replacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

String FromUtf8(std::string_view text) {
  String out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // A stray continuation byte or a sequence cut off by the end costs one U+FFFD per byte, so a
    // final E2 82 gives two.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      AppendUtf16(out, Replacement);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (b & 0x3F);
    }
    // Rejects forms longer than needed: C0 80 decodes to 0, below the 0x80 where two bytes begin.
    static constexpr char32_t MinForLength[] = {0, 0x80, 0x800, 0x10000};
    if (!ok || c < MinForLength[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      AppendUtf16(out, Replacement);
      // Only the lead byte is skipped, so E2 41 42 still yields A and B after the U+FFFD.
      ++i;
      continue;
    }
    AppendUtf16(out, c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

int CompareStr(StringView a, StringView b) noexcept {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

char16_t UpperChar(char16_t c) noexcept {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  // Finds the first run that starts after c; the run before it is the only one looked into, so the
  // table has to be sorted by First without overlaps.
  const auto* run = std::upper_bound(std::begin(UpperRuns), std::end(UpperRuns), c,
                                     [](char16_t v, const CaseRun& r) { return v < r.First; });
  if (run == std::begin(UpperRuns)) return c;
  --run;
  if (c > run->Last || (c - run->First) % run->Step != 0) return c;
  return static_cast<char16_t>(c + run->Delta);
}

String AnsiUpperCase(StringView text) {
  String out(text);
  for (auto& c : out) c = UpperChar(c);
  return out;
}

bool SameText(StringView a, StringView b) noexcept {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return x == y || UpperChar(x) == UpperChar(y);
         });
}

String MessageExcerpt(StringView text) {
  if (text.size() <= MaxQuotedUnits) return String(text);
  std::size_t cut = MaxQuotedUnits;
  if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut; // keep a pair whole
  return String(text.substr(0, cut)) + u"\u2026";
}

String QuotedExcerpt(StringView text) { return u"'" + MessageExcerpt(text) + u"'"; }

std::ostream& operator<<(std::ostream& os, const ShortString& text) { return os << ToUtf8(text.view()); }

} // namespace platform
