/*
 * Checks that the registration macros build type information through which objects can be read,
 * written and wired up by name. The types and their PLATFORM_PUBLISH blocks stand at namespace
 * scope, and the tests reach the results through StaticClass, TypeInfo and GetPropInfo. A
 * property's PPropInfo is then passed with an object to functions such as GetOrdProp or
 * SetMethodProp, which go through the registered field or accessor. The later classes try the
 * blocks themselves: which property a modifier applies to, and how a name given twice is refused.
 */
#include <gtest/gtest.h>

#include "platform/rtti/registration.h"
#include "platform/rtti/type_service.h"
#include "support/string_printer.h"

namespace regtest {

using namespace platform;

// Declared apart from its registration, with the enumerators listed again.
enum TSide : uint8_t { sLeft, sTop, sRight, sBottom };
PLATFORM_ENUM(TSide, sLeft, sTop, sRight, sBottom)
// Declared and registered in one statement.
PLATFORM_DEFINE_ENUM(TTone, uint16_t, tnLow, tnMiddle, tnHigh)
PLATFORM_SET(TSides, TSide)
PLATFORM_EVENT(TNotifyEvent, void(TObject* Sender))
PLATFORM_EVENT(TCloseQueryEvent, void(TObject* Sender, bool& CanClose))
PLATFORM_EVENT(TCountFunc, int32_t(TObject* Sender, const String& Text))

struct IGreeter : virtual IInterface {
  PLATFORM_INTERFACE(IGreeter, IInterface, "{11111111-2222-3333-4444-555555555555}")
  virtual String Greet() = 0;
};

class TBox : public TPersistent {
  PLATFORM_CLASS(TBox, TPersistent)
public:
  int32_t FWidth = 10;
  TSides FSides{sLeft, sTop};
  TNotifyEvent FOnClick;
  // The index is weighted by 100 so that the result shows both which index the property passed and
  // the current FWidth.
  int32_t GetSide(int32_t i) const { return i * 100 + FWidth; }
  void SetSide(int32_t i, int32_t v) { FWidth = v - i; }
  // Virtual, while SetCaption is not, so that one property has an accessor of each kind.
  virtual String GetCaption() const { return FCaption; }
  void SetCaption(String v) { FCaption = std::move(v); }
  void Clicked(TObject*) { ++FClicks; }
  // The extra bool& makes this method unfit for TNotifyEvent, which the event test relies on.
  void Query(TObject*, bool& canClose) { canClose = false; }
  String FCaption = u"box";
  int FClicks = 0;
};

class TGreeterBox : public TComponent, public IGreeter {
  PLATFORM_CLASS(TGreeterBox, TComponent)
public:
  using TComponent::TComponent;
  String Greet() override { return u"hi"; }
};

// Top hands the fixed index 1 to GetSide and SetSide, so callers of the property never give an
// index.
PLATFORM_PUBLISH(TBox,
  .Property<&TBox::FWidth>(u"Width").Default(10)
  .Property<&TBox::GetCaption, &TBox::SetCaption>(u"Caption")
  .Indexed<&TBox::GetSide, &TBox::SetSide>(u"Top", 1)
  .Property<&TBox::FSides>(u"Sides")
  .Property<&TBox::FOnClick>(u"OnClick")
  .Method<&TBox::Clicked>(u"Clicked")
  .Method<&TBox::Query>(u"Query"))
PLATFORM_PUBLISH(TGreeterBox, .Implements<IGreeter>())

TEST(Registration, BuildsTypeInformationAndReadsThroughIt) {
  TBox box;
  PTypeInfo info = TBox::StaticClass()->ClassInfo();
  ASSERT_NE(info, nullptr);
  // The five are Width, Caption, Top, Sides and OnClick; the two published methods are not
  // counted.
  EXPECT_EQ(GetTypeData(info)->PropCount, 5);
  EXPECT_EQ(GetTypeData(info)->ParentInfo, TPersistent::StaticClass()->ClassInfo());
  // The name is registered as Width: the look-up ignores letter case.
  PPropInfo width = GetPropInfo(&box, u"width");
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(GetOrdProp(&box, width), 10);
  SetOrdProp(&box, width, 42);
  EXPECT_EQ(box.FWidth, 42);
  EXPECT_EQ(width->GetProc->Kind, akField);
  PPropInfo caption = GetPropInfo(&box, u"Caption");
  // The kind tells how the accessor is reached: a virtual getter has to go through the object's
  // own class so that an override is called.
  EXPECT_EQ(caption->GetProc->Kind, akVirtualMethod);
  EXPECT_EQ(caption->SetProc->Kind, akStaticMethod);
  EXPECT_EQ(GetStrProp(&box, caption), u"box");
  // A text has no ordinal value, so the wrong reader raises instead of returning some number.
  EXPECT_THROW(GetOrdProp(&box, caption), EPropertyError);
  PPropInfo top = GetPropInfo(&box, u"Top");
  // This depends on the write above: index 1 and the new width 42 give 1 * 100 + 42 = 142.
  EXPECT_EQ(GetOrdProp(&box, top), 142);
  PPropInfo sides = GetPropInfo(&box, u"Sides");
  // A set reads as a mask with one bit for each ordinal: sLeft is 0 and sTop is 1, so 1 + 2 = 3.
  EXPECT_EQ(GetOrdProp(&box, sides), 3);
  EXPECT_EQ(GetTypeData(sides->PropType)->CompType, TypeInfo<TSide>());
  EXPECT_EQ(GetEnumValue(TypeInfo<TSide>(), u"SRIGHT"), 2);
  EXPECT_EQ(GetEnumName(TypeInfo<TSide>(), 3), u"sBottom");
}

TEST(Registration, EventsCheckSignatures) {
  TBox box;
  PPropInfo onClick = GetPropInfo(&box, u"OnClick");
  const TTypeData* data = GetTypeData(onClick->PropType);
  EXPECT_EQ(data->ParamCount, 1);
  EXPECT_EQ(data->Params[0].ParamName, u"Sender");
  EXPECT_EQ(data->Params[0].TypeName, u"TObject");
  const TTypeData* query = GetTypeData(TypeInfo<TCloseQueryEvent>());
  // The flags come from the C++ parameter type: bool& is a var parameter, and const String& below
  // a const one.
  EXPECT_TRUE(query->Params[1].Flags.Contains(pfVar));
  EXPECT_EQ(query->Params[1].TypeName, u"Boolean");
  EXPECT_EQ(GetTypeData(TypeInfo<TCountFunc>())->ResultType, u"Integer");
  EXPECT_TRUE(GetTypeData(TypeInfo<TCountFunc>())->Params[1].Flags.Contains(pfConst));

  // The handler is put together at run time from a code address, found by the published name, and
  // the object to call it on.
  SetMethodProp(&box, onClick, TMethod{box.MethodAddress(u"Clicked"), &box});
  box.FOnClick(&box);
  EXPECT_EQ(box.FClicks, 1);
  EXPECT_EQ(box.MethodName(GetMethodProp(&box, onClick).Code), u"Clicked");
  // The compiler cannot see the signature behind an address looked up by name, so SetMethodProp
  // has to compare it with the event's type and raise.
  EXPECT_THROW(SetMethodProp(&box, onClick, TMethod{box.MethodAddress(u"Query"), &box}), EPropertyError);
}

TEST(Registration, ObjectNumbersAndInterfaces) {
  TComponent owner(nullptr);
  auto* greeter = new TGreeterBox(&owner);
  EXPECT_EQ(TObject::FindObject(greeter->ObjectNumber()), greeter);
  IInterfacePtr intf;
  // An ASSERT, since the next line calls through intf.
  ASSERT_TRUE(greeter->GetInterface(IGreeter::IID, intf));
  EXPECT_EQ(InterfaceCast<IGreeter>(intf)->Greet(), u"hi");
  // The reference must go before the delete below; released later, it would call into a destroyed
  // object.
  intf.reset();
  const int32_t number = greeter->ObjectNumber();
  // Deleting an owned component also takes it off its owner's list; otherwise owner would delete
  // it a second time at the end of the test.
  delete greeter;
  EXPECT_EQ(TObject::FindObject(number), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Registration, DefineEnum_DeclaresTheTypeAndItsTypeInformationTogether) {
  static_assert(std::is_same_v<std::underlying_type_t<TTone>, uint16_t> && tnHigh == 2);
  const PTypeInfo tone = TypeInfo<TTone>();
  EXPECT_EQ(tone->Kind, tkEnumeration);
  EXPECT_EQ(tone->Name, u"TTone");
  // The ordinal type follows the declared uint16_t, although the values 0 to 2 would fit in a
  // byte.
  EXPECT_EQ(GetTypeData(tone)->OrdType, otUWord);
  EXPECT_EQ(GetTypeData(tone)->MaxValue, 2);
  EXPECT_EQ(GetEnumName(tone, tnMiddle), u"tnMiddle");
  EXPECT_EQ(GetEnumValue(tone, u"TNHIGH"), tnHigh);
}

TEST(Registration, GuidOf_ReadsEveryFieldInEitherLetterCase) {
  // Being constexpr, both texts are parsed during compilation.
  constexpr TGUID upper = GuidOf<"{0123ABCD-4567-89EF-FEDC-BA9876543210}">();
  constexpr TGUID lower = GuidOf<"{0123abcd-4567-89ef-fedc-ba9876543210}">();
  static_assert(upper == lower);
  EXPECT_EQ(upper.D1, 0x0123ABCDu);
  EXPECT_EQ(upper.D2, 0x4567u);
  EXPECT_EQ(upper.D3, 0x89EFu);
  // The first three groups are read as numbers, the last two as eight single bytes in the order of
  // the text.
  EXPECT_EQ(upper.D4, (std::array<uint8_t, 8>{0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}));
  EXPECT_EQ(upper.ToString(), u"{0123ABCD-4567-89EF-FEDC-BA9876543210}");
  EXPECT_EQ(IGreeter::IID.ToString(), u"{11111111-2222-3333-4444-555555555555}");
}

// Default and Stored set the property they follow and no other, whatever comes next.
class TModifiers : public TPersistent {
  PLATFORM_CLASS(TModifiers, TPersistent)
public:
  int32_t FA = 0, FB = 0, FC = 0;
  int32_t GetSide(int32_t i) const { return i; }
  void Touch(TObject*) {}
};
// B has no modifier and comes after a method, so a value left over from A would show there. A and
// C give their two modifiers in opposite orders.
PLATFORM_PUBLISH(TModifiers,
  .Property<&TModifiers::FA>(u"A").Stored(false).Default(3)
  .Method<&TModifiers::Touch>(u"Touch")
  .Property<&TModifiers::FB>(u"B")
  .Indexed<&TModifiers::GetSide>(u"Side", 2).Default(-1)
  .Property<&TModifiers::FC>(u"C").Default(7).Stored(true))

TEST(Registration, DefaultAndStored_SetOnlyThePropertyTheyFollow) {
  // Without a Default call the property holds NoDefault, and without a Stored call it counts as
  // stored, 1; only Stored(false) gives 0.
  const struct {
    StringView Name;
    int32_t Default;
    uintptr_t Stored;
  } rows[] = {{u"A", 3, 0}, {u"B", NoDefault, 1}, {u"Side", -1, 1}, {u"C", 7, 1}};
  for (const auto& row : rows) {
    const PPropInfo info = GetPropInfo(TModifiers::StaticClass()->ClassInfo(), row.Name);
    ASSERT_NE(info, nullptr) << ToUtf8(row.Name);
    EXPECT_EQ(info->Default, row.Default) << ToUtf8(row.Name);
    EXPECT_EQ(info->StoredProc, row.Stored) << ToUtf8(row.Name);
  }
}

// Registration blocks that name one member twice, the second time in other letters or the same.
class TTwins : public TPersistent {
  PLATFORM_CLASS(TTwins, TPersistent)
public:
  int32_t FA = 0, FB = 0;
  void Touch(TObject*) {}
  void Poke(TObject*) {}
  TTwins* FLeft = nullptr;
  TTwins* FRight = nullptr;
};
struct TPropertyTwins : TTwins {
  PLATFORM_CLASS(TPropertyTwins, TTwins)
};
struct TSameNameTwice : TTwins {
  PLATFORM_CLASS(TSameNameTwice, TTwins)
};
struct TMethodTwins : TTwins {
  PLATFORM_CLASS(TMethodTwins, TTwins)
};
struct TFieldTwins : TTwins {
  PLATFORM_CLASS(TFieldTwins, TTwins)
};
// The base publishes nothing, so each clash below lies within a single block. In TPropertyTwins,
// Height stands between the twins, so comparing neighbours alone would miss them.
PLATFORM_PUBLISH(TTwins)
PLATFORM_PUBLISH(TPropertyTwins,
  .Property<&TTwins::FA>(u"Width")
  .Property<&TTwins::FB>(u"Height")
  .Property<&TTwins::FB>(u"wIDTH"))
PLATFORM_PUBLISH(TSameNameTwice,
  .Property<&TTwins::FA>(u"Width")
  .Property<&TTwins::FB>(u"Width"))
PLATFORM_PUBLISH(TMethodTwins,
  .Method<&TTwins::Touch>(u"Touch")
  .Method<&TTwins::Poke>(u"TOUCH"))
PLATFORM_PUBLISH(TFieldTwins,
  .Field<&TTwins::FLeft>(u"Side")
  .Field<&TTwins::FRight>(u"side"))

TEST(Registration, NamesThatDifferOnlyInLetterCase_AreRefusedNamingBothAndTheClass) {
  // The rows hold StaticClass itself, not its result, so that the call is made inside the try
  // below.
  const struct {
    TClass (*Publish)();
    const char* Message;
  } rows[] = {
      {&TPropertyTwins::StaticClass,
       "The class TPropertyTwins publishes the properties Width and wIDTH, whose names differ only in letter case"},
      {&TSameNameTwice::StaticClass, "The class TSameNameTwice publishes the property Width twice"},
      {&TMethodTwins::StaticClass,
       "The class TMethodTwins publishes the methods Touch and TOUCH, whose names differ only in letter case"},
      {&TFieldTwins::StaticClass,
       "The class TFieldTwins publishes the fields Side and side, whose names differ only in letter case"},
  };
  for (const auto& row : rows)
    for (int attempt = 0; attempt < 2; ++attempt) { // refused every time, never half published
      try {
        row.Publish()->Ready(); // the block keeps its refusal on the record; a use raises it
        ADD_FAILURE() << row.Message;
      } catch (const Exception& e) {
        // The whole message is compared, including the order of the names: the one registered
        // first comes first.
        EXPECT_STREQ(e.what(), row.Message);
      }
    }
}

} // namespace regtest
