/*
 * Tests a component that wraps a property list built from a root and an instance. Most tests make
 * one with an owner, which becomes both root and instance, so the tree is already complete when
 * construction returns; they then compare its items with the type data of TSampleForm. Later tests
 * derive from the component and override its list factory, to see how often the list is rebuilt or
 * to make construction fail. A component with an owner is freed by that owner, so those tests hold
 * it through a plain pointer.
 */
#include <gtest/gtest.h>

#include "PropIntf/property_interface.h"
#include "PropList/custom_property_data.h"
#include "platform/objects/class_registry.h"
#include "support/fixtures.h"
#include "support/string_printer.h"

namespace propintftest {

using namespace platform;
using fixtures::TSampleForm;
using propintf::TPropertyInterface;
using proplist::TProperty;
using proplist::TPropertyList;

// The expected count comes from the class's type data and not from a literal, so it keeps up with
// the properties the class publishes.
int32_t PublishedCount(const TObject& object) { return GetTypeData(object.ClassType()->ClassInfo())->PropCount; }

TEST(PropertyInterface, CreatedWithoutOwner_IsEmptyUntilAnInstanceIsSet) {
  // With no owner nothing else would free the component, hence the unique_ptr.
  std::unique_ptr<TPropertyInterface> component(NewComponent<TPropertyInterface>(nullptr));
  EXPECT_EQ(component->Count(), 0);
  EXPECT_EQ(component->Root(), nullptr);
  EXPECT_EQ(component->Instance(), nullptr);
  EXPECT_EQ(component->FindProperty(u"Caption"), nullptr);
  // Index 0 is already out of range in an empty list, and gives null instead of raising.
  EXPECT_EQ(component->Properties(0), nullptr);

  TSampleForm form(nullptr);
  component->SetInstance(&form);
  EXPECT_EQ(component->Instance(), &form);
  EXPECT_EQ(component->Count(), PublishedCount(form));
  EXPECT_NE(component->FindProperty(u"Caption"), nullptr);
}

TEST(PropertyInterface, CreatedWithOwner_ListsEveryPublishedPropertyOfTheOwner) {
  TSampleForm form(nullptr);
  auto* component = NewComponent<TPropertyInterface>(&form);
  EXPECT_EQ(component->Owner(), &form);
  EXPECT_EQ(component->Root(), &form);
  EXPECT_EQ(component->Instance(), &form);
  ASSERT_EQ(component->Count(), PublishedCount(form));
  // Starts at 1 because each name is compared with the one before it. The strict comparison
  // demands sorted order and also rules out two items of the same name.
  for (int32_t i = 1; i < component->Count(); ++i)
    EXPECT_LT(CompareStr((*component)[i - 1]->Name(), (*component)[i]->Name()), 0);
  EXPECT_EQ(component->Properties(0)->Root(), &form);
  EXPECT_EQ(component->Properties(0)->Instance(), &form);
}

TEST(PropertyInterface, CustomPropertiesOfTheOwnersClassAddItemsUnderNewNames) {
  auto read = [](TObject*, TProperty*) { return String(u"x"); };
  auto write = [](TObject*, TProperty*, const String&) {};
  // No published property is called Extra2, so this record adds an item. The next one differs from
  // the published Caption only in letter case and takes its place, so two records raise the count
  // by one.
  proplist::RegisterCustomProperty(TSampleForm::StaticClass(), u"Extra2", TypeInfo<String>(), false, read, write);
  proplist::RegisterCustomProperty(TSampleForm::StaticClass(), u"caption", TypeInfo<String>(), false, read, write);
  {
    // The inner scope destroys the form, and with it the component and its items, before the
    // records behind the custom items are unregistered.
    TSampleForm form(nullptr);
    auto* component = NewComponent<TPropertyInterface>(&form);
    EXPECT_EQ(component->Count(), PublishedCount(form) + 1);
    ASSERT_NE(component->FindProperty(u"Extra2"), nullptr);
    EXPECT_TRUE(component->FindProperty(u"Extra2")->Custom());
    ASSERT_NE(component->FindProperty(u"caption"), nullptr); // the record replaces Caption
    EXPECT_TRUE(component->FindProperty(u"caption")->Custom());
  }
  proplist::UnregisterCustomProperties();
}

TEST(PropertyInterface, SettingTheSameInstanceKeepsTheTree_AnotherReplacesIt) {
  TSampleForm form(nullptr);
  TSampleForm other(nullptr);
  other.SetName(u"Other");
  auto* component = NewComponent<TPropertyInterface>(&form);
  TProperty* caption = component->FindProperty(u"Caption");
  component->SetInstance(&form);
  component->SetRoot(&form);
  // Finding the very item fetched before the two calls shows that setting an unchanged instance or
  // root leaves the existing items in place. Callers may therefore hold on to an item across such
  // a call.
  EXPECT_EQ(component->FindProperty(u"Caption"), caption);

  component->SetInstance(&other);
  EXPECT_EQ(component->Instance(), &other);
  ASSERT_NE(component->FindProperty(u"Name"), nullptr);
  EXPECT_EQ(component->FindProperty(u"Name")->Instance(), &other);
  // Instance and root are set independently: the new items belong to the other form but still
  // carry the first one as root until SetRoot is called.
  EXPECT_EQ(component->FindProperty(u"Name")->Root(), &form);

  component->SetRoot(&other);
  EXPECT_EQ(component->FindProperty(u"Name")->Root(), &other);
}

TEST(PropertyInterface, PropertiesOutOfRange_AreNull) {
  TSampleForm form(nullptr);
  auto* component = NewComponent<TPropertyInterface>(&form);
  // Valid indexes run from 0 to Count() - 1; one step past either end gives null.
  EXPECT_EQ(component->Properties(-1), nullptr);
  EXPECT_EQ(component->Properties(component->Count()), nullptr);
  EXPECT_NE(component->Properties(component->Count() - 1), nullptr);
}

TEST(PropertyInterface, FindProperty_WalksDottedPathsThroughSubObjects) {
  TSampleForm form(nullptr);
  auto* component = NewComponent<TPropertyInterface>(&form);
  // The part before the dot is found in the top list, and the rest in the list of that item, so
  // the result belongs to the font object and not to the form.
  TProperty* size = component->FindProperty(u"Font.Size");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->Name(), u"Size");
  EXPECT_EQ(size->Instance(), form.FFont);
  // Three paths that fail: a trailing dot leaves an empty last name, names are compared with
  // letter case, and Size has no items of its own to search for X.
  EXPECT_EQ(component->FindProperty(u"Font."), nullptr);
  EXPECT_EQ(component->FindProperty(u"font.Size"), nullptr);
  EXPECT_EQ(component->FindProperty(u"Font.Size.X"), nullptr);
}

TEST(PropertyInterface, RootAndInstanceArePublishedComponentReferences_CountAndPropertiesAreNot) {
  TSampleForm form(nullptr);
  TSampleForm other(nullptr);
  auto* component = NewComponent<TPropertyInterface>(&form);
  // Both properties must be reachable through type information, as references to a component and
  // without a default value.
  for (const char16_t* name : {u"Root", u"Instance"}) {
    PPropInfo prop = GetPropInfo(component, name);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->PropType, TypeInfo<TComponent*>());
    EXPECT_EQ(prop->Default, NoDefault);
  }
  EXPECT_EQ(GetPropInfo(component, u"Count"), nullptr);
  EXPECT_EQ(GetPropInfo(component, u"Properties"), nullptr);
  // Writing through the type information has the same effect as SetInstance: the instance changes
  // and the root stays the form.
  SetObjectProp(component, GetPropInfo(component, u"Instance"), &other);
  EXPECT_EQ(component->Instance(), &other);
  EXPECT_EQ(GetObjectProp(component, GetPropInfo(component, u"Root")), &form);
}

TEST(PropertyInterface, FreedWithItsOwner) {
  auto* form = new TSampleForm(nullptr);
  auto* component = NewComponent<TPropertyInterface>(form);
  // The number is taken while the component is alive. After the delete the pointer dangles, but
  // the number can still be looked up.
  const int32_t number = component->ObjectNumber();
  delete form;
  EXPECT_EQ(TObject::FindObject(number), nullptr);
}

// A list that keeps only the properties whose names begin with "C", and counts its rebuilds.
class TFilteringList : public TPropertyList {
public:
  using TPropertyList::TPropertyList;
  // The test for an empty name comes first, so that index 0 is read only when there is a
  // character.
  bool Filter(TProperty* P) override { return !P->Name().empty() && P->Name()[0] == u'C'; }
  // Counts the rebuild before running it, so one that raises is counted too.
  void Update() override {
    ++Updates;
    TPropertyList::Update();
  }
  int Updates = 0;
};

class TFilteringInterface : public TPropertyInterface {
  PLATFORM_CLASS(TFilteringInterface, TPropertyInterface)
public:
  using TPropertyInterface::TPropertyInterface;
  // The cast holds because CreatePropertyList below makes a TFilteringList and nothing else.
  int Updates() const { return static_cast<TFilteringList*>(PropertyList())->Updates; }

protected:
  // Has to take effect while the component is being made: a filter installed afterwards would miss
  // the rebuilds done for the owner.
  std::unique_ptr<TPropertyList> CreatePropertyList() override { return std::make_unique<TFilteringList>(nullptr); }
};
PLATFORM_PUBLISH(TFilteringInterface)

TEST(PropertyInterface, DescendantsCreatePropertyList_RunsDuringConstruction) {
  TSampleForm form(nullptr);
  auto* component = NewComponent<TFilteringInterface>(&form);
  EXPECT_EQ(component->Updates(), 2); // the root, then the instance
  ASSERT_GT(component->Count(), 0);
  for (int32_t i = 0; i < component->Count(); ++i) EXPECT_EQ(component->Properties(i)->Name()[0], u'C');
  EXPECT_NE(component->FindProperty(u"Caption"), nullptr);
  // Filter keeps only names that begin with "C", so Width cannot be in the list while Caption is.
  EXPECT_EQ(component->FindProperty(u"Width"), nullptr);
}

TEST(PropertyInterface, DescendantMadeByClassName_RunsItsOverrideToo) {
  TSampleForm form(nullptr);
  // Creation through the class reference knows only TComponent at compile time. Two updates and
  // the missing Width show that it still reaches the overridden factory.
  TComponent* made = TFilteringInterface::StaticClass()->CreateComponent(&form);
  auto* component = ObjectAs<TFilteringInterface>(made);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->Updates(), 2);
  EXPECT_EQ(component->FindProperty(u"Width"), nullptr);
}

// A descendant with a constructor of its own, which takes the key and hands it on.
class TOwnConstructorInterface : public TPropertyInterface {
  PLATFORM_CLASS(TOwnConstructorInterface, TPropertyInterface)
public:
  // The key has to be handed on, since the base constructor takes it as its second argument.
  TOwnConstructorInterface(TComponent* AOwner, TNewComponentKey Key) : TPropertyInterface(AOwner, Key) {}
};
PLATFORM_PUBLISH(TOwnConstructorInterface)

TEST(PropertyInterface, DescendantWithItsOwnConstructor_IsCompleteWhetherMadeDirectlyOrByName) {
  TSampleForm form(nullptr);
  TComponent* byName = TOwnConstructorInterface::StaticClass()->CreateComponent(&form);
  // One component from each way of creation goes through the same checks; the form owns both.
  for (auto* component : {NewComponent<TOwnConstructorInterface>(&form), ObjectAs<TOwnConstructorInterface>(byName)}) {
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->Owner(), &form);
    EXPECT_EQ(component->Count(), PublishedCount(form));
    EXPECT_NE(component->FindProperty(u"Caption"), nullptr);
  }
}

// An owner whose sub-object property cannot be read: building its tree raises.
class TFaultyOwner : public TComponent {
  PLATFORM_CLASS(TFaultyOwner, TComponent)
public:
  using TComponent::TComponent;
  // Listing the sub-properties of Font requires reading the object, so the exception arises while
  // the tree is being built.
  fixtures::TFont* GetFont() const { throw Exception(u"the font is unavailable"); }
};
PLATFORM_PUBLISH(TFaultyOwner, .Property<&TFaultyOwner::GetFont>(u"Font"))

TEST(PropertyInterface, ErrorWhileBuilding_PassesOutAndFreesTheHalfMadeComponent) {
  TFaultyOwner owner(nullptr);
  EXPECT_THROW(NewComponent<TPropertyInterface>(&owner), Exception);
  // A count of zero shows that the failed component also left its owner's list, where it would
  // otherwise remain as a dangling entry.
  EXPECT_EQ(owner.ComponentCount(), 0);
}

// A descendant whose list factory makes no list.
class TListlessInterface : public TPropertyInterface {
  PLATFORM_CLASS(TListlessInterface, TPropertyInterface)
public:
  using TPropertyInterface::TPropertyInterface;

protected:
  std::unique_ptr<TPropertyList> CreatePropertyList() override { return nullptr; }
};
PLATFORM_PUBLISH(TListlessInterface)

TEST(PropertyInterface, CreatePropertyListWithoutList_RaisesAndFreesTheHalfMadeComponent) {
  TSampleForm form(nullptr);
  // The count is taken beforehand and compared later, so the test doesn't depend on the form
  // owning nothing at the start.
  const int32_t owned = form.ComponentCount();
  EXPECT_THROW(NewComponent<TListlessInterface>(&form), Exception);
  EXPECT_EQ(form.ComponentCount(), owned);
}

TEST(PropertyInterface, RegisterComponents_MakesTheClassKnownByName) {
  propintf::RegisterComponents();
  EXPECT_EQ(FindClass(u"TPropertyInterface"), TPropertyInterface::StaticClass());
  // The class registry outlives the test, so the class is taken out again.
  UnregisterClass(TPropertyInterface::StaticClass());
}

} // namespace propintftest
