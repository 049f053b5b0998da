#pragma once
// Small published classes for the typed value tests: one host component with a property of
// every kind the accessors serve, and a property class whose text is fixed by the test. The
// counted interface and the set and event types come from test_types.h.

#include <array>
#include <memory>

#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/rtti/registration.h"
#include "support/test_types.h"

namespace valuestest {

using fixtures::ICounter;
using fixtures::TBorderIcon;
using fixtures::TBorderIcons;
using fixtures::TCounter;
using fixtures::TNotifyEvent;
using enum fixtures::TBorderIcon;

// A sub-object that is no component.
class TSub : public platform::TPersistent {
  PLATFORM_CLASS(TSub, platform::TPersistent)
public:
  int32_t FSize = 4;
};

class THost : public platform::TComponent {
  PLATFORM_CLASS(THost, platform::TComponent)
public:
  using TComponent::TComponent;

  int32_t FInt = 0;
  uint32_t FCardinal = 0;
  double FFloat = 0;
  platform::TDateTime FStamp;
  char16_t FWide = 0;
  char FAnsi = 0;
  bool FFlag = false;
  TBorderIcons FIcons;
  platform::Variant FValue;
  TNotifyEvent FOnClick;
  TSub* FSub = nullptr;
  platform::String FCaption;
  int64_t FBig = 0;
  platform::TIntfPtr<ICounter> FFieldIntf;
  platform::TIntfPtr<ICounter> FGetterIntf;
  std::array<platform::TIntfPtr<ICounter>, 3> FSlots;

  virtual platform::TIntfPtr<ICounter> GetGetterIntf() const { return FGetterIntf; }
  void SetGetterIntf(platform::TIntfPtr<ICounter> Value) { FGetterIntf = std::move(Value); }
  platform::TIntfPtr<ICounter> GetSlot(int32_t Index) const { return FSlots.at(static_cast<std::size_t>(Index)); }
  void SetSlot(int32_t Index, platform::TIntfPtr<ICounter> Value) {
    FSlots.at(static_cast<std::size_t>(Index)) = std::move(Value);
  }
  void Clicked(platform::TObject*) { ++FClicks; }

  int32_t FClicks = 0;
};

// True when every published value of A equals that of B.
bool SameValues(const THost& A, const THost& B);

// A property whose text is Text, and which counts the texts written to it.
class TFixedTextProperty : public proplist::TProperty {
public:
  using TProperty::TProperty;
  platform::String GetStringValue() const override { return Text; }
  void SetStringValue(const platform::String& Value) override {
    ++Writes;
    Text = Value;
  }

  platform::String Text;
  int32_t Writes = 0;
};

// A top-level property object of AInstance's published property AName, owned by the caller.
template <class P = proplist::TProperty>
std::unique_ptr<P> MakeProperty(proplist::TPropertyList& AList, THost& AInstance, platform::StringView AName) {
  platform::PPropInfo info = platform::GetPropInfo(&AInstance, AName);
  if (!info) throw platform::Exception(u"THost has no property " + platform::String(AName));
  return proplist::TProperty::Create<P>(&AList, &AInstance, &AInstance, info, nullptr);
}

} // namespace valuestest
