/*
 * Scores candidate names against one text and remembers the closest so far. Consider applies the
 * cheap length tests first and runs the quadratic EditDistance only on names that could still
 * pass; Suggestion words the survivor for an error message.
 */
#include "platform/text/nearest_name.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Texts longer than this are never compared: a typo of a name is as short as the name.
constexpr std::size_t MaxComparedLength = 255;

// The optimal string alignment distance of A and B, letter case ignored.
std::size_t EditDistance(StringView a, StringView b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  // Three rows suffice: the swap case looks back two rows, the other edits one.
  std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    current[0] = i;
    const char16_t ai = UpperChar(a[i - 1]);
    for (std::size_t j = 1; j <= m; ++j) {
      const char16_t bj = UpperChar(b[j - 1]);
      const std::size_t cost = ai == bj ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
      // Two neighbours in reverse order cost one edit, not two: "Lfet" is 1 away from "Left".
      if (i > 1 && j > 1 && ai == UpperChar(b[j - 2]) && UpperChar(a[i - 2]) == bj)
        current[j] = std::min(current[j], before[j - 2] + 1);
    }
    // Rotates the rows; current receives the oldest one, which the next round overwrites.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[m];
}

} // namespace

void TNearestName::Consider(StringView name) {
  if (name.empty() || FText.size() > MaxComparedLength || name.size() > MaxComparedLength) return;
  // Five letters allow 1 edit, nine allow 3.
  const std::size_t limit = std::max<std::size_t>(1, name.size() / 3);
  const std::size_t longer = std::max(name.size(), FText.size());
  const std::size_t shorter = std::min(name.size(), FText.size());
  // Each edit changes the length by at most one, so the distance cannot be below this difference.
  if (longer - shorter > limit) return;
  const std::size_t distance = EditDistance(FText, name);
  // Distance 0 means the same name, at most in other letter case, which is no correction to offer.
  if (distance == 0 || distance > limit || (!FBest.empty() && distance >= FBestDistance)) return;
  FBest = String(name);
  FBestDistance = distance;
}

String TNearestName::Suggestion() const { return FBest.empty() ? String() : u"; did you mean " + FBest + u"?"; }

} // namespace platform
