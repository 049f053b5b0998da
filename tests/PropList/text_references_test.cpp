// Text of references: components by name, other objects by object number, interfaces by
// the component that gives them, and the display forms of object-valued properties.
#include <gtest/gtest.h>

#include "platform/text/numbers.h"
#include "support/kinds_host.h"
#include "support/string_printer.h"

namespace texttest {
namespace {

using namespace platform;
using proplist::EPropertyException;
using proplist::TProperty;
using proplist::TPropertyList;

// The link is put straight into the field so that the refused write has a value to lose. The name
// must be looked up before the field is touched; clearing first would leave null here.
TEST(ComponentText, UnknownNameIsRefusedAndKeepsTheProperty) {
  TTextWorld world;
  world.Host->FLink = world.Button1;
  EXPECT_THROW(world.At(u"Link").SetStringValue(u"Button2"), EPropertyException);
  EXPECT_EQ(world.Host->FLink, world.Button1);
}

// The root's own name names the root, as in a form description: what the text shows reads back.
TEST(ComponentText, TheRootsOwnNameNamesTheRoot) {
  TTextWorld world;
  TProperty& link = world.At(u"Link");
  // Names match without regard to case, and the text read back comes from the component: form1
  // goes in, Form1 comes out.
  link.SetStringValue(u"form1");
  EXPECT_EQ(world.Host->FLink, world.Host.get());
  EXPECT_EQ(link.GetStringValue(), u"Form1");
  link.SetStringValue(u"Button1");
  link.SetStringValue(link.GetStringValue());
  EXPECT_EQ(world.Host->FLink, world.Button1);
  world.Host->FLink = world.Host.get();
  link.SetStringValue(link.GetStringValue());
  EXPECT_EQ(world.Host->FLink, world.Host.get());
}

TEST(ObjectNumberText, ReadsTheNumberOfTheObjectHeld) {
  TTextWorld world;
  EXPECT_EQ(world.At(u"Padding").GetStringValue(), IntToStr(world.Host->FPaddingObject.ObjectNumber()));
}

// Repeating the spare padding's number shows that the object already held is accepted too. The
// text 0 is the null reference, so it clears the property instead of failing as an unknown number.
TEST(ObjectNumberText, AcceptsTheHeldObjectAndOtherLiveObjectsOfTheClass) {
  TTextWorld world;
  TProperty& p = world.At(u"Padding");
  p.SetStringValue(IntToStr(world.Host->FSparePadding.ObjectNumber()));
  EXPECT_EQ(world.Host->FPadding, &world.Host->FSparePadding);
  p.SetStringValue(IntToStr(world.Host->FSparePadding.ObjectNumber()));
  EXPECT_EQ(world.Host->FPadding, &world.Host->FSparePadding);
  p.SetStringValue(u"0");
  EXPECT_EQ(world.Host->FPadding, nullptr);
}

TEST(ObjectNumberText, RefusesObjectsOfAnotherClassAndDeadObjects) {
  TTextWorld world;
  TProperty& p = world.At(u"Padding");
  int32_t dead = 0;
  {
    TPadding gone;
    dead = gone.ObjectNumber();
  }
  // Apart from the first, these numbers belong to live objects, so finding an object is not
  // enough: its class must suit the property as well. Even the property being written is among
  // them.
  const int32_t refused[] = {dead, world.Button1->ObjectNumber(), world.Host->ObjectNumber(), p.ObjectNumber(),
                             world.List->ObjectNumber()};
  for (int32_t number : refused) {
    EXPECT_THROW(p.SetStringValue(IntToStr(number)), EPropertyException) << number;
    EXPECT_EQ(world.Host->FPadding, &world.Host->FPaddingObject);
  }
}

// Shared1 and Shared2 both give SharedCounter, and the text is found by looking for a component
// that gives the held reference. Writing Shared1 stores that same reference, which still reads as
// Shared2; the name written is not remembered.
TEST(InterfaceText, TheLaterOfTwoComponentsGivingTheSameReferenceWins) {
  TTextWorld world;
  world.Host->FCounter = world.SharedCounter;
  EXPECT_EQ(world.At(u"Counter").GetStringValue(), String(u"Shared2"));
  world.At(u"Counter").SetStringValue(u"Shared1");
  EXPECT_EQ(world.Host->FCounter, world.SharedCounter);
  EXPECT_EQ(world.At(u"Counter").GetStringValue(), String(u"Shared2"));
}

// The counter made here belongs to no component, so the property holds a reference and yet has no
// name to show. Taking the empty text as an order to clear would lose that reference when the text
// is written back.
TEST(InterfaceText, ReferenceNoComponentGivesReadsEmpty) {
  TTextWorld world;
  world.Host->FCounter = TIntfPtr<ICounter>(new TCounter(9));
  EXPECT_EQ(world.At(u"Counter").GetStringValue(), String());
  EXPECT_THROW(world.At(u"Counter").SetStringValue(u"Button1"), EPropertyException) << "Button1 gives no ICounter";
  EXPECT_EQ(world.Host->FCounter->Id(), 9);
  world.At(u"Counter").SetStringValue(u""); // the text it reads as changes nothing
  EXPECT_EQ(world.Host->FCounter->Id(), 9);
}

// A component carries its own name, so Link still reads as Button1 without a root, while the event
// and the interface read empty. Empty writes are ignored without an exception, even for Link,
// whose current text is not empty.
TEST(ReferenceText, WithoutARootNothingIsReadOrWritten) {
  TTextWorld world;
  world.Host->FLink = world.Button1;
  world.Host->FCounter = TIntfPtr<ICounter>(world.Counter1);
  world.Host->FOnClick.SetMethod(TMethod{world.Host->MethodAddress(u"Clicked"), world.Host.get()});
  TPropertyList rootless(nullptr);
  rootless.SetInstance(world.Host.get());

  EXPECT_EQ(rootless.FindProperty(u"OnClick")->GetStringValue(), String());
  EXPECT_EQ(rootless.FindProperty(u"Counter")->GetStringValue(), String());
  EXPECT_EQ(rootless.FindProperty(u"Link")->GetStringValue(), String(u"Button1"));
  for (const char16_t* name : {u"Link", u"OnClick", u"Counter"})
    EXPECT_NO_THROW(rootless.FindProperty(name)->SetStringValue(u""));
  EXPECT_EQ(world.Host->FLink, world.Button1);
  EXPECT_TRUE(world.Host->FOnClick);
  EXPECT_EQ(world.Host->FCounter.get(), static_cast<ICounter*>(world.Counter1));
}

// One case of the display table. Setup runs on a fresh world before Path is read; it is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct DisplayRow {
  const char* Label;
  const char16_t* Path;
  void (*Setup)(TTextWorld&);
  const char16_t* Expected;
};

std::ostream& operator<<(std::ostream& os, const DisplayRow& row) { return os << row.Label; }

class Display : public ::testing::TestWithParam<DisplayRow> {};

TEST_P(Display, ShowsTheObjectHeldByItsClass) {
  const DisplayRow& row = GetParam();
  TTextWorld world;
  row.Setup(world);
  EXPECT_EQ(world.At(row.Path).DisplayValue(), String(row.Expected));
}

// The form depends on the object held, not on the property's declared type: Link shows Button1 for
// a button and (Menu) for a menu item. Padding, which has no component name, shows its class in
// parentheses, and null shows nothing.
const DisplayRow DisplayRows[] = {
    {"NoObject", u"Link", [](TTextWorld&) {}, u""},
    {"MenuItem", u"Menu", [](TTextWorld&) {}, u"(Menu)"},
    {"MenuItemInAComponentProperty", u"Link", [](TTextWorld& w) { w.Host->FLink = w.Menu1; }, u"(Menu)"},
    {"ComponentName", u"Link", [](TTextWorld& w) { w.Host->FLink = w.Button1; }, u"Button1"},
    {"TypedComponentName", u"Button", [](TTextWorld&) {}, u"Button1"},
    {"OtherObjectClassName", u"Padding", [](TTextWorld&) {}, u"(TPadding)"},
    {"NoOtherObject", u"Padding", [](TTextWorld& w) { w.Host->FPadding = nullptr; }, u""},
    {"OtherKindsShowTheirText", u"BorderIcons", [](TTextWorld&) {}, u"[biSystemMenu,biMinimize]"},
    {"SetElementItem", u"BorderIcons.biMinimize", [](TTextWorld&) {}, u"True"},
    {"VariantTypeItem", u"Value.Type", [](TTextWorld&) {}, u"Integer"},
};

INSTANTIATE_TEST_SUITE_P(References, Display, ::testing::ValuesIn(DisplayRows),
                         [](const auto& info) { return std::string(info.param.Label); });

// A property whose text is replaced: DisplayValue follows it for every kind but tkClass.
class TShoutingProperty : public TProperty {
public:
  using TProperty::TProperty;
  String GetStringValue() const override { return u"!" + TProperty::GetStringValue(); }
};

TEST(DisplayValue, FollowsAReplacedGetStringValueExceptForObjects) {
  TTextWorld world;
  auto caption = TProperty::Create<TShoutingProperty>(world.List.get(), world.Host.get(), world.Host.get(),
                                                      GetPropInfo(world.Host.get(), u"Caption"), nullptr);
  auto link = TProperty::Create<TShoutingProperty>(world.List.get(), world.Host.get(), world.Host.get(),
                                                   GetPropInfo(world.Host.get(), u"Button"), nullptr);
  EXPECT_EQ(caption->DisplayValue(), String(u"!Form"));
  // The override would give !Button1; the plain name shows that a tkClass property's display text
  // does not pass through GetStringValue.
  EXPECT_EQ(link->DisplayValue(), String(u"Button1"));
}

} // namespace
} // namespace texttest
