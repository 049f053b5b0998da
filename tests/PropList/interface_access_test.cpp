/*
 * Reads and writes interface-valued properties through each kind of accessor and checks both the
 * stored pointer and the reference counts. The parameterized tests go through a property object
 * made over a host, while the error tests call the two access functions directly with property
 * records, some of them altered copies. Refused calls raise EPropertyError.
 */
#include <gtest/gtest.h>

#include "PropList/interface_access.h"
#include "PropList/values_fixtures.h"
#include "support/string_printer.h"

namespace valuestest {
namespace {

using namespace platform;
using proplist::TPropertyList;
using proplist::detail::GetInterfaceProperty;
using proplist::detail::SetInterfaceProperty;

// An interface-valued property, the accessor kind that reads it and where the host keeps it.
struct IntfRow {
  const char16_t* Name;
  // Asserted before anything else in the read and write test, so that a row cannot pass by way of
  // another kind of accessor than the one it is meant to cover.
  TAccessorKind GetterKind;
  TIntfPtr<ICounter> THost::* Field;
  int32_t Slot; // FSlots index when Field is null
};

std::ostream& operator<<(std::ostream& os, const IntfRow& row) { return os << ToUtf8(row.Name); }

class InterfaceAccessors : public ::testing::TestWithParam<IntfRow> {
protected:
  // Looks at the host's own storage instead of calling the getter, so a getter and setter that are
  // wrong in the same way still show up.
  const TIntfPtr<ICounter>& Stored() const {
    const IntfRow& row = GetParam();
    return row.Field ? FHost.*row.Field : FHost.FSlots[static_cast<std::size_t>(row.Slot)];
  }
  // Works on the raw pointer and takes no reference of its own, so the count read is not raised by
  // the reading.
  int32_t RefCount(const TIntfPtr<ICounter>& p) const { return dynamic_cast<TCounter*>(p.get())->RefCount(); }

  // Must stay declared before FHost: members are destroyed in reverse order, and a counter still
  // held by the host reports its end through this address.
  int32_t FDestroyed = 0;
  THost FHost{nullptr};
  TPropertyList FList{nullptr};
};

TEST_P(InterfaceAccessors, ReadAndWriteKeepReferenceCountsRight) {
  const IntfRow& row = GetParam();
  auto p = MakeProperty(FList, FHost, row.Name);
  ASSERT_EQ(p->GetProc()->Kind, row.GetterKind);
  EXPECT_FALSE(p->GetAsInterface());

  TIntfPtr<ICounter> first(new TCounter(1, &FDestroyed));
  TIntfPtr<ICounter> second(new TCounter(2, &FDestroyed));
  p->SetAsInterface(first);
  EXPECT_EQ(Stored(), first);
  // One reference is the local pointer's and one the host's.
  EXPECT_EQ(RefCount(first), 2);
  {
    // The block limits the life of this third reference: the count is 3 inside and must be back at
    // 2 after it.
    IInterfacePtr read = p->GetAsInterface();
    EXPECT_EQ(read, IInterfacePtr(first));
    EXPECT_EQ(RefCount(first), 3);
  }
  EXPECT_EQ(RefCount(first), 2);

  p->SetAsInterface(second);
  EXPECT_EQ(RefCount(first), 1);
  EXPECT_EQ(RefCount(second), 2);
  p->SetAsInterface(nullptr);
  EXPECT_EQ(RefCount(second), 1);
  EXPECT_FALSE(Stored());

  // The host was cleared by writing null, so these are the last references and both counters end
  // here.
  first.reset();
  second.reset();
  EXPECT_EQ(FDestroyed, 2);
}

TEST_P(InterfaceAccessors, AnInterfaceOfAnotherTypeIsRefusedAndNotLeaked) {
  auto p = MakeProperty(FList, FHost, GetParam().Name);
  TIntfPtr<ICounter> held(new TCounter(1, &FDestroyed));
  p->SetAsInterface(held);
  // The raw pointer is kept because RefCount is read from the object, not through the interface
  // pointer.
  auto* plain = new TInterfacedObject;
  IInterfacePtr other(plain);
  EXPECT_THROW(p->SetAsInterface(other), EPropertyError);
  // A count of 1 means the refused write left no reference behind; the host still holds its
  // earlier value.
  EXPECT_EQ(plain->RefCount(), 1);
  EXPECT_EQ(Stored(), held);
  EXPECT_EQ(RefCount(held), 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, InterfaceAccessors,
                         ::testing::Values(IntfRow{u"FieldIntf", akField, &THost::FFieldIntf, 0},
                                           IntfRow{u"GetterIntf", akVirtualMethod, &THost::FGetterIntf, 0},
                                           IntfRow{u"Slot1", akStaticMethod, nullptr, 1},
                                           IntfRow{u"Slot2", akStaticMethod, nullptr, 2}));

class InterfaceAccessErrors : public ::testing::Test {
protected:
  PPropInfo Info(StringView name) { return GetPropInfo(&FHost, name); }

  THost FHost{nullptr};
};

TEST_F(InterfaceAccessErrors, AccessorOfAnotherKindIsNeverCalled) {
  EXPECT_THROW(GetInterfaceProperty(&FHost, Info(u"Int")), EPropertyError);
  EXPECT_THROW(SetInterfaceProperty(&FHost, Info(u"Caption"), nullptr), EPropertyError);
}

TEST_F(InterfaceAccessErrors, MissingInstanceOrPropertyInformationRaises) {
  EXPECT_THROW(GetInterfaceProperty(nullptr, Info(u"FieldIntf")), EPropertyError);
  EXPECT_THROW(GetInterfaceProperty(&FHost, nullptr), EPropertyError);
  EXPECT_THROW(SetInterfaceProperty(nullptr, Info(u"FieldIntf"), nullptr), EPropertyError);
}

// Index tells whether a method accessor takes an index argument, so a record whose Index disagrees
// with its method is refused in both directions. A field accessor has no argument and works
// whatever Index says.
TEST_F(InterfaceAccessErrors, IndexDecidesTheShapeOfAMethodAccessor) {
  // Alters a copy, so the record that Info points to keeps its index for later look-ups.
  TPropInfo unindexed = *Info(u"Slot1");
  unindexed.Index = NoIndex;
  EXPECT_THROW(GetInterfaceProperty(&FHost, &unindexed), EPropertyError);
  EXPECT_THROW(SetInterfaceProperty(&FHost, &unindexed, nullptr), EPropertyError);

  TPropInfo indexed = *Info(u"GetterIntf");
  indexed.Index = 1;
  EXPECT_THROW(GetInterfaceProperty(&FHost, &indexed), EPropertyError);

  int32_t destroyed = 0;
  TIntfPtr<ICounter> counter(new TCounter(1, &destroyed));
  TPropInfo field = *Info(u"FieldIntf");
  field.Index = 1;
  SetInterfaceProperty(&FHost, &field, counter);
  EXPECT_EQ(GetInterfaceProperty(&FHost, &field), IInterfacePtr(counter));
}

TEST_F(InterfaceAccessErrors, ReadOnlyPropertyRefusesWrites) {
  // Writing null counts as a write too, so clearing is refused like storing.
  EXPECT_THROW(SetInterfaceProperty(&FHost, Info(u"ReadOnlyIntf"), nullptr), EPropertyError);
}

} // namespace
} // namespace valuestest
