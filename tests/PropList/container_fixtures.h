#pragma once
// A record holding containers of every element kind the property model tells apart, and a
// sequence type of its own (SmallList) declared a sequence in one line. Their blocks are in
// container_fixtures.cpp.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/objects/component.h"
#include "platform/rtti/container_types.h"
#include "platform/rtti/type_declarations.h"

namespace containers {

PLATFORM_DEFINE_ENUM(TSlot, uint8_t, slHead, slBody, slFeet)

// Values with gaps, one negative: a key by name whatever its value.
enum class TTier : int16_t { Low = -5, Mid = 7, High = 100 };
PLATFORM_ENUM(TTier, Low, Mid, High)

struct Material {
  std::string Name;
  double Roughness = 0.5;
};
PLATFORM_RECORD(Material)

class TPart : public platform::TPersistent {
  PLATFORM_CLASS(TPart, platform::TPersistent)
public:
  int32_t Size = 0;
};

// A sequence of the program's own: a thin wrapper, with the members a sequence needs.
template <class T>
class SmallList {
public:
  using value_type = T;
  [[nodiscard]] std::size_t size() const { return FItems.size(); }
  auto begin() { return FItems.begin(); }
  auto end() { return FItems.end(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  auto insert(typename std::vector<T>::iterator at, T value) { return FItems.insert(at, std::move(value)); }
  auto erase(typename std::vector<T>::iterator at) { return FItems.erase(at); }
  void clear() { FItems.clear(); }
  void push_back(T value) { FItems.push_back(std::move(value)); }

private:
  std::vector<T> FItems;
};

struct Inventory {
  std::vector<float> Weights{1.5f, 2, 3};
  std::vector<std::string> Tags{"red", "big, heavy"};
  std::array<float, 4> Color{0, 0.5f, 1, 1};
  std::deque<int32_t> Queue{7, 8};
  std::vector<TSlot> Slots{slFeet, slHead};
  std::vector<Material> Materials{{"wood", 0.25}, {"steel", 0.75}};
  std::vector<std::vector<int32_t>> Grid{{1, 2}, {3, 4, 5}};
  std::map<std::string, int32_t> Stats{{"mana", 5}, {"health", 3}};
  std::unordered_map<int32_t, platform::String> Names{{10, u"ten"}, {9, u"nine"}};
  std::map<TSlot, Material> Gear{{slBody, {"cloth", 1}}};
  std::map<TTier, int32_t> Tiers{{TTier::High, 1}, {TTier::Low, 2}};
  std::vector<TPart*> Parts;
  SmallList<int16_t> Small = [] {
    SmallList<int16_t> list;
    list.push_back(4);
    return list;
  }();
  std::vector<float> Huge;

  // Behind a getter and a setter that counts its calls and refuses a negative score.
  [[nodiscard]] std::vector<int32_t> GetScores() const { return FScores; }
  void SetScores(std::vector<int32_t> value);
  int32_t ScoreWrites = 0;
  // Records behind a getter and a setter.
  [[nodiscard]] std::vector<Material> GetKit() const { return FKit; }
  void SetKit(std::vector<Material> value) {
    FKit = std::move(value);
    ++KitWrites;
  }
  int32_t KitWrites = 0;

private:
  std::vector<int32_t> FScores{10, 20};
  std::vector<Material> FKit{{"rope", 1}};
};
PLATFORM_RECORD(Inventory)

// A component holding containers, for form descriptions.
class TCargo : public platform::TComponent {
  PLATFORM_CLASS(TCargo, platform::TComponent)
public:
  using TComponent::TComponent;
  std::vector<float> Weights;
  std::vector<std::string> Tags;
  std::array<float, 4> Color{};
  std::deque<int32_t> Queue;
  std::vector<TSlot> Slots;
  std::vector<Material> Materials;
  std::vector<std::vector<int32_t>> Grid;
  std::map<std::string, int32_t> Stats;
  std::unordered_map<int32_t, platform::String> Names;
  std::map<TSlot, Material> Gear;
  std::vector<TPart*> Parts;
  std::vector<std::vector<Material>> Shelves;
  int32_t Level = 0;
};

// A component whose containers start with elements.
class TStocked : public platform::TComponent {
  PLATFORM_CLASS(TStocked, platform::TComponent)
public:
  using TComponent::TComponent;
  std::vector<int32_t> Levels{1, 2};
  std::vector<Material> Kit{{"rope", 1}};
  std::map<std::string, int32_t> Counts{{"a", 1}};
};

} // namespace containers

template <class T>
inline constexpr bool platform::IsSequenceContainer<containers::SmallList<T>> = true;
template <class T>
inline constexpr const char16_t* platform::ContainerTemplateName<containers::SmallList<T>> = u"SmallList";
