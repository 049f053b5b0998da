#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "platform/objects/live_objects.h"
#include "platform/objects/object.h"
#include "support/string_printer.h"

namespace {

using namespace platform;

// Random entries and removals over a range of numbers large enough to make the table grow
// and to share home slots (1024 apart, and around the array's end), so that runs hold removal
// marks in every position: throughout, the table answers as a map does for every number.
TEST(LiveObjects, InsertAndErase_AgreeWithAMapThroughGrowthCollisionsAndRemovals) {
  std::unique_ptr<TObject[]> objects(new TObject[64]);
  detail::TLiveObjects table;
  std::map<int32_t, TObject*> model;
  std::mt19937 random(7);
  constexpr int32_t Numbers = 1500;
  for (int step = 0; step < 30000; ++step) {
    // Half the numbers crowd around slots 0 and 1023 of the first array.
    const auto drawn = static_cast<int32_t>(random() % Numbers);
    const int32_t number = drawn % 2 ? 1 + drawn : 1020 + (drawn % 8) + 1024 * (drawn % 16);
    if (model.contains(number) && random() % 3 == 0) {
      table.Erase(number);
      model.erase(number);
    } else if (!model.contains(number)) {
      TObject* object = &objects[random() % 64];
      table.Insert(number, object);
      model.emplace(number, object);
    }
    ASSERT_EQ(table.Count(), model.size());
    if (step % 500 != 0) continue;
    for (int32_t n = 0; n <= 1024 * 17; ++n) {
      const auto it = model.find(n);
      ASSERT_EQ(table.Find(n), it == model.end() ? nullptr : it->second) << "step " << step << ", number " << n;
    }
  }
  for (const auto& [number, object] : model) table.Erase(number);
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_EQ(table.Find(1), nullptr);
}

TEST(LiveObjects, GrowingPastThousandsOfObjects_KeepsEveryNumberFindable) {
  std::vector<std::unique_ptr<TObject>> objects;
  for (int i = 0; i < 5000; ++i) objects.push_back(std::make_unique<TObject>());
  for (std::size_t i = 0; i < objects.size(); i += 2) objects[i].reset();
  for (const auto& object : objects) {
    if (!object) continue;
    EXPECT_EQ(TObject::FindObject(object->ObjectNumber()), object.get());
  }
  EXPECT_EQ(TObject::FindObject(0), nullptr);
  EXPECT_EQ(TObject::FindObject(-1), nullptr);
}

// An object that takes its number at the first ObjectNumber().
class TNumberedLate : public TObject {
public:
  TNumberedLate() : TObject(NumberOnFirstUse) {}
};

TEST(LiveObjects, NumberOnFirstUse_IsGivenOnceFindableAndGoneWithTheObject) {
  auto late = std::make_unique<TNumberedLate>();
  const TObject made;
  const int32_t number = late->ObjectNumber();
  EXPECT_GT(number, 0);
  EXPECT_NE(number, made.ObjectNumber());
  EXPECT_EQ(late->ObjectNumber(), number);
  EXPECT_EQ(TObject::FindObject(number), late.get());
  late.reset();
  EXPECT_EQ(TObject::FindObject(number), nullptr);
  EXPECT_EQ(TObject::FindObject(made.ObjectNumber()), &made);
}

// Threads that ask at once all see the one number that finds the object, also after they end.
TEST(LiveObjects, NumberOnFirstUse_AskedFromSeveralThreadsAtOnce_IsOneNumber) {
  for (int round = 0; round < 20; ++round) {
    TNumberedLate late;
    std::vector<int32_t> seen(4, 0);
    std::vector<std::thread> threads;
    for (int32_t& number : seen) threads.emplace_back([&late, &number] { number = late.ObjectNumber(); });
    for (std::thread& thread : threads) thread.join();
    for (const int32_t number : seen) ASSERT_EQ(number, seen[0]);
    EXPECT_EQ(TObject::FindObject(seen[0]), &late);
    EXPECT_EQ(late.ObjectNumber(), seen[0]);
  }
}

} // namespace
