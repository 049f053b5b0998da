#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

#include "platform/objects/live_objects.h"
#include "platform/objects/object.h"

namespace {

using namespace platform;

// Entries and removals drawn from a few numbers that share home slots (multiples of the
// table's first size apart, and next to its end, so that runs wrap around): after every step
// the table answers as a map does for every number.
TEST(LiveObjects, InsertAndErase_AgreeWithAMapThroughCollisionsAndWrapping) {
  std::unique_ptr<TObject[]> objects(new TObject[64]);
  std::vector<int32_t> numbers;
  for (int32_t run = 0; run < 8; ++run)
    for (int32_t home : {1, 2, 1022, 1023}) numbers.push_back(home + run * 1024);
  detail::TLiveObjects table;
  std::map<int32_t, TObject*> model;
  std::mt19937 random(7);
  for (int step = 0; step < 4000; ++step) {
    const int32_t number = numbers[random() % numbers.size()];
    if (model.contains(number)) {
      table.Erase(number);
      model.erase(number);
    } else {
      TObject* object = &objects[random() % 64];
      table.Insert(number, object);
      model.emplace(number, object);
    }
    ASSERT_EQ(table.Count(), model.size());
    for (int32_t n : numbers) {
      const auto it = model.find(n);
      ASSERT_EQ(table.Find(n), it == model.end() ? nullptr : it->second) << "step " << step << ", number " << n;
    }
  }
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

} // namespace
