#pragma once
// The test fixture over a record held by value: the record, the record object that publishes
// it, the property list over that object, and the property at a path of the list.

#include <memory>

#include <gtest/gtest.h>

#include "PropList/property_list.h"
#include "platform/objects/record.h"
#include "support/tree_access.h"

namespace fixtures {

// Record is made with its defaults and List is set to it before each test.
template <class R>
class TRecordList : public ::testing::Test {
protected:
  void SetUp() override { List.SetInstance(Instance.get()); }
  // The property at a name or dotted path; raises platform::Exception when there is none.
  proplist::TProperty& At(platform::StringView path) const { return PropertyAt(List, path); }

  R Record;
  std::unique_ptr<platform::TRecordObject> Instance = platform::InstanceOf(Record);
  proplist::TPropertyList List{nullptr};
};

} // namespace fixtures
