#pragma once
// A store of containers for the JSON tests: sequences of numbers, records and sequences, a
// fixed-size array, a map, and a sequence behind a setter. store.cpp holds the blocks.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/objects/object.h"
#include "platform/rtti/type_declarations.h"
#include "platform/text/exception.h"

namespace jsoncontainers {

struct Item {
  std::string Name;
  double Weight = 0;
};
PLATFORM_RECORD(Item)

// An object that elements of a sequence point to.
class TTag : public platform::TPersistent {
  PLATFORM_CLASS(TTag, platform::TPersistent)
public:
  int32_t Size = 0;
};

// Weights and Grid hold zeros and an empty row, which every element written keeps; Scores
// is behind a setter that refuses a negative score.
class TStore : public platform::TPersistent {
  PLATFORM_CLASS(TStore, platform::TPersistent)
public:
  std::vector<int32_t> GetScores() const { return FScores; }
  void SetScores(std::vector<int32_t> value);

  std::vector<float> Weights{1.5f, 0, 3};
  std::array<int32_t, 3> Fixed{1, 2, 3};
  std::vector<Item> Items{{"rope", 1}};
  std::vector<std::vector<int32_t>> Grid{{1, 2}, {}};
  std::map<std::string, int32_t> Stats{{"mana", 5}, {"health", 0}};
  std::vector<TTag*> Tags; // objects of others, none by default
  std::vector<int32_t> FScores{10, 20};
};

} // namespace jsoncontainers
