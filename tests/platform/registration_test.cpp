#include <gtest/gtest.h>

#include "platform/rtti/registration.h"
#include "platform/rtti/type_service.h"

namespace regtest {

using namespace platform;

enum TSide : uint8_t { sLeft, sTop, sRight, sBottom };
PLATFORM_ENUM(TSide, sLeft, sTop, sRight, sBottom)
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
  int32_t GetSide(int32_t i) const { return i * 100 + FWidth; }
  void SetSide(int32_t i, int32_t v) { FWidth = v - i; }
  virtual String GetCaption() const { return FCaption; }
  void SetCaption(String v) { FCaption = std::move(v); }
  void Clicked(TObject*) { ++FClicks; }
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
  EXPECT_EQ(GetTypeData(info)->PropCount, 5);
  EXPECT_EQ(GetTypeData(info)->ParentInfo, TPersistent::StaticClass()->ClassInfo());
  PPropInfo width = GetPropInfo(&box, u"width");
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(GetOrdProp(&box, width), 10);
  SetOrdProp(&box, width, 42);
  EXPECT_EQ(box.FWidth, 42);
  EXPECT_EQ(width->GetProc->Kind, akField);
  PPropInfo caption = GetPropInfo(&box, u"Caption");
  EXPECT_EQ(caption->GetProc->Kind, akVirtualMethod);
  EXPECT_EQ(caption->SetProc->Kind, akStaticMethod);
  EXPECT_EQ(GetStrProp(&box, caption), u"box");
  EXPECT_THROW(GetOrdProp(&box, caption), EPropertyError);
  PPropInfo top = GetPropInfo(&box, u"Top");
  EXPECT_EQ(GetOrdProp(&box, top), 142);
  PPropInfo sides = GetPropInfo(&box, u"Sides");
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
  EXPECT_TRUE(query->Params[1].Flags.Contains(pfVar));
  EXPECT_EQ(query->Params[1].TypeName, u"Boolean");
  EXPECT_EQ(GetTypeData(TypeInfo<TCountFunc>())->ResultType, u"Integer");
  EXPECT_TRUE(GetTypeData(TypeInfo<TCountFunc>())->Params[1].Flags.Contains(pfConst));

  SetMethodProp(&box, onClick, TMethod{box.MethodAddress(u"Clicked"), &box});
  box.FOnClick(&box);
  EXPECT_EQ(box.FClicks, 1);
  EXPECT_EQ(box.MethodName(GetMethodProp(&box, onClick).Code), u"Clicked");
  EXPECT_THROW(SetMethodProp(&box, onClick, TMethod{box.MethodAddress(u"Query"), &box}), EPropertyError);
}

TEST(Registration, ObjectNumbersAndInterfaces) {
  TComponent owner(nullptr);
  auto* greeter = new TGreeterBox(&owner);
  EXPECT_EQ(TObject::FindObject(greeter->ObjectNumber()), greeter);
  IInterfacePtr intf;
  ASSERT_TRUE(greeter->GetInterface(IGreeter::IID, intf));
  EXPECT_EQ(InterfaceCast<IGreeter>(intf)->Greet(), u"hi");
  intf.reset();
  const int32_t number = greeter->ObjectNumber();
  delete greeter;
  EXPECT_EQ(TObject::FindObject(number), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 0);
}

} // namespace regtest
