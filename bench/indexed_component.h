// The component the inspector's benchmarks publish many properties of: indexed whole numbers,
// Booleans and colours, each benchmark registering its own set by hand through PublishIndexed
// (the names are made in a loop, which a PLATFORM_PUBLISH block cannot do).

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rtti/registration.h"

namespace bench {

// The most indexed properties a TIndexed holds whole numbers for.
constexpr int32_t IndexedCapacity = 10000;

// Indexed properties read and written by index: numbers kept, flags alternating, shades made
// from the index. Each benchmark program defines PlatformPublished(TIndexed*).
class TIndexed : public platform::TComponent {
  PLATFORM_CLASS(TIndexed, platform::TComponent)
public:
  using TComponent::TComponent;
  int32_t Number(int32_t Index) const { return FNumbers[static_cast<std::size_t>(Index)]; }
  void SetNumber(int32_t Index, int32_t Value) { FNumbers[static_cast<std::size_t>(Index)] = Value; }
  bool Flag(int32_t Index) const { return Index % 2 == 0; }
  void SetFlag(int32_t, bool) {}
  platform::TColor Shade(int32_t Index) const { return platform::TColor(Index * 0x010203); }
  void SetShade(int32_t, platform::TColor) {}

  std::array<int32_t, IndexedCapacity> FNumbers{};
};

// The name of the Index-th of Count properties (Count a power of ten): "P" and the index in
// as many digits as Count has noughts, so that the names sort as the indexes do.
inline std::u16string IndexedName(int32_t Index, int32_t Count) {
  return u"P" + platform::FromUtf8(std::to_string(Count + Index)).substr(1);
}

// The class of Count properties (at most IndexedCapacity) registered from the source file
// File: numbers, flags and shades in turn, the I-th given to Number(entry, I) when it is a
// number and to Other(entry, I) otherwise, each taking the builder entry as an rvalue to
// add its metadata to (.Default, .Range, .Category).
template <class NumberEntry, class OtherEntry>
platform::TClass PublishIndexed(const char* File, int32_t Count, NumberEntry Number, OtherEntry Other) {
  platform::TClassBuilder<TIndexed> builder(File);
  for (int32_t i = 0; i < Count; ++i) {
    const std::u16string name = IndexedName(i, Count);
    switch (i % 3) {
    case 0:
      Number(std::move(builder).Indexed<&TIndexed::Number, &TIndexed::SetNumber>(name, i), i);
      break;
    case 1:
      Other(std::move(builder).Indexed<&TIndexed::Flag, &TIndexed::SetFlag>(name, i), i);
      break;
    default:
      Other(std::move(builder).Indexed<&TIndexed::Shade, &TIndexed::SetShade>(name, i), i);
      break;
    }
  }
  return std::move(builder).Build();
}

} // namespace bench
