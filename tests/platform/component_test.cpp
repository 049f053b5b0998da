/*
 * Checks how a component finds, orders and names the components it owns. The Components fixture
 * holds the owner by value and keeps pointers to its children in the order they were made; the
 * tests rename or delete children, then ask the owner by index, by pointer and by name. The last
 * test uses an owner of another class, whose published field limits which components may take the
 * field's name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/objects/component.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace componenttest {

using namespace platform;

class TFieldPart : public TComponent {
  PLATFORM_CLASS(TFieldPart, TComponent)
public:
  using TComponent::TComponent;
};
class TFieldPartKin : public TFieldPart {
  PLATFORM_CLASS(TFieldPartKin, TFieldPart)
public:
  using TFieldPart::TFieldPart;
};
// An owner whose published field Item2 a form description fills with its component Item2.
class TFieldOwner : public TComponent {
  PLATFORM_CLASS(TFieldOwner, TComponent)
public:
  TFieldOwner() : TComponent(nullptr) {}
  TFieldPart* Item2 = nullptr;
};
PLATFORM_PUBLISH(TFieldPart)
PLATFORM_PUBLISH(TFieldPartKin)
PLATFORM_PUBLISH(TFieldOwner, .Field<&TFieldOwner::Item2>(u"Item2"))

// An owner with components named as given, in that order.
class Components : public ::testing::Test {
protected:
  void Make(std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
      auto* c = new TComponent(&FOwner);
      c->SetName(name);
      // FMade does not own the component; its entry dangles once a test deletes it and must not be
      // read after that.
      FMade.push_back(c);
    }
  }
  void ExpectOrder(const std::vector<TComponent*>& expected) const {
    // ASSERT stops here on a wrong count, before the loop asks for an index past the end.
    ASSERT_EQ(FOwner.ComponentCount(), static_cast<int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(FOwner.Components(static_cast<int32_t>(i)), expected[i]) << i;
      EXPECT_EQ(FOwner.ComponentIndex(expected[i]), static_cast<int32_t>(i)) << i;
      // This lookup needs components with names, because an empty name finds nothing.
      EXPECT_EQ(FOwner.FindComponent(expected[i]->Name()), expected[i]) << i;
    }
  }

  TComponent FOwner{nullptr};
  std::vector<TComponent*> FMade;
};

TEST_F(Components, FindComponent_FollowsEveryRenameIgnoringCase) {
  Make({u"Alpha", u"Beta", u"Gamma"});
  TComponent* beta = FMade[1];
  EXPECT_EQ(FOwner.FindComponent(u"bEtA"), beta);
  beta->SetName(u"BETA"); // letter case only
  EXPECT_EQ(beta->Name(), u"BETA");
  EXPECT_EQ(FOwner.FindComponent(u"beta"), beta);
  beta->SetName(u"Delta");
  EXPECT_EQ(FOwner.FindComponent(u"Beta"), nullptr);
  EXPECT_EQ(FOwner.FindComponent(u"DELTA"), beta);
  // Gamma is taken by the third component, and the comparison ignores letter case.
  EXPECT_THROW(beta->SetName(u"gamma"), EComponentError);
  EXPECT_EQ(FOwner.FindComponent(u"delta"), beta) << "a refused name changes nothing";
  EXPECT_EQ(FOwner.FindComponent(u"Gamma"), FMade[2]);
  beta->SetName(u"");
  EXPECT_EQ(FOwner.FindComponent(u"Delta"), nullptr);
  EXPECT_EQ(FOwner.FindComponent(u""), nullptr);
  FMade[0]->SetName(u"Delta"); // a name that was given up is free again
  EXPECT_EQ(FOwner.FindComponent(u"delta"), FMade[0]);
}

TEST_F(Components, Freeing_LeavesTheOthersInOrderAndFindable) {
  Make({u"c0", u"c1", u"c2", u"c3", u"c4"});
  delete FMade[2]; // from the middle
  ExpectOrder({FMade[0], FMade[1], FMade[3], FMade[4]});
  EXPECT_EQ(FOwner.FindComponent(u"C2"), nullptr);
  delete FMade[4]; // the last
  delete FMade[0]; // the first
  ExpectOrder({FMade[1], FMade[3]});
  // A new component goes to the end, even though its name c2 once stood in the middle.
  auto* again = new TComponent(&FOwner);
  again->SetName(u"c2");
  ExpectOrder({FMade[1], FMade[3], again});
}

TEST_F(Components, AComponentOwnsItsOwnNames) {
  Make({u"Shared"});
  TComponent other(nullptr);
  auto* inner = new TComponent(&other);
  inner->SetName(u"Shared"); // another owner: no clash
  EXPECT_EQ(other.FindComponent(u"shared"), inner);
  EXPECT_EQ(FOwner.FindComponent(u"shared"), FMade[0]);
  // Without an owner there is no list to clash with, and a component does not find itself by its
  // own name.
  TComponent loose(nullptr);
  loose.SetName(u"Shared");
  EXPECT_EQ(loose.FindComponent(u"Shared"), nullptr);
}

TEST_F(Components, SetName_RefusesTheNameOfItsOwnerOrOfItsOwnComponents) {
  FOwner.SetName(u"Form1");
  Make({u"Edit1", u"Label1"});
  EXPECT_THROW(FOwner.SetName(u"edit1"), EComponentError) << "the owner takes a name of its own component";
  EXPECT_EQ(FOwner.Name(), u"Form1");
  EXPECT_THROW(FMade[1]->SetName(u"FORM1"), EComponentError) << "a component takes its owner's name";
  EXPECT_EQ(FOwner.FindComponent(u"Label1"), FMade[1]);
  // A component does not clash with its own old name, so changing its letter case is allowed.
  FOwner.SetName(u"FORM1"); // letter case only
  FMade[0]->SetName(u"EDIT1");
  FOwner.SetName(u"Form2");
  FMade[1]->SetName(u"Form1"); // a name the owner gave up
  EXPECT_EQ(FOwner.FindComponent(u"form1"), FMade[1]);
}

TEST(ComponentNames, SetName_RefusesTheNameOfAnOwnersFieldOfAnotherClass) {
  TFieldOwner owner;
  auto* stranger = NewComponent<TComponent>(&owner);
  try {
    stranger->SetName(u"ITEM2");
    FAIL() << "a name that reads back into a field of another class was taken";
  } catch (const EComponentError& e) {
    // The message repeats the name as it was asked for, ITEM2, not the field's spelling Item2.
    EXPECT_EQ(e.Message(), u"The field ITEM2 of TFieldOwner holds a TFieldPart, not a TComponent");
  }
  EXPECT_EQ(stranger->Name(), u"");
  stranger->SetName(u"Item3");                            // no field of that name
  // TFieldPartKin descends from TFieldPart, so the field can hold it.
  NewComponent<TFieldPartKin>(&owner)->SetName(u"Item2"); // of the field's class
  EXPECT_NE(owner.FindComponent(u"item2"), nullptr);
}

} // namespace componenttest
