#pragma once
// The admissible name nearest to a mistyped text, for error messages that suggest a fix.

#include <cstddef>

#include "platform/text/text.h"

namespace platform {

// Collects candidate names and keeps the one nearest to a text by edit distance (insertions,
// deletions, substitutions and swaps of neighbours; letter case ignored). A candidate counts
// only when it is close: at most a third of its length, and at least 1, edits away.
class TNearestName {
public:
  // Starts a search for names near Text.
  explicit TNearestName(StringView text) : FText(text) {}
  // Considers one admissible name; the first of equally near names wins.
  void Consider(StringView name);
  // The nearest close name; empty when none was close.
  const String& Name() const noexcept { return FBest; }
  // "; did you mean Name?" for the nearest close name; empty when none was close.
  String Suggestion() const;

private:
  StringView FText;
  String FBest;
  std::size_t FBestDistance = 0;
};

} // namespace platform
