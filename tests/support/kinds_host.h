#pragma once
// The host with a property of every kind and well-known type that the property model tells
// apart, for the text-form tests, the property-text fuzz target and the benchmarks: the host,
// the components it owns, a sub-object that is no component and a cycle of sub-objects. The
// component, link, counted interface, set and event types come from fixtures.h and
// test_types.h; kinds_host.cpp registers the classes declared here.

#include <memory>
#include <vector>

#include "PropList/property.h"
#include "PropList/property_list.h"
#include "platform/rtti/registration.h"
#include "platform/values/menu_item.h"
#include "support/fixtures.h"
#include "support/test_types.h"
#include "support/tree_access.h"

namespace texttest {

using fixtures::ICounter;
using fixtures::TBorderIcon;
using fixtures::TBorderIcons;
using fixtures::TButton;
using fixtures::TCloseQueryEvent;
using fixtures::TCounter;
using fixtures::TLink;
using fixtures::TNotifyEvent;
using enum fixtures::TBorderIcon;

PLATFORM_DEFINE_ENUM(TAlign, uint8_t, alNone, alTop, alBottom, alClient)

// A component that implements ICounter itself.
class TCounterComponent : public platform::TComponent, public ICounter {
  PLATFORM_CLASS(TCounterComponent, platform::TComponent)
public:
  using TComponent::TComponent;
  int32_t Id() const override { return 7; }
};

// A component that hands out the ICounter of another object, so that several components
// can give the very same reference.
class TDelegator : public platform::TComponent {
  PLATFORM_CLASS(TDelegator, platform::TComponent)
public:
  using TComponent::TComponent;
  platform::TIntfPtr<ICounter> Target;
};

// A sub-object that is no component, with a float, an enumeration, a set and a variant.
class TPadding : public platform::TPersistent {
  PLATFORM_CLASS(TPadding, platform::TPersistent)
public:
  double FLeft = 1.5;
  TAlign FSide = alTop;
  TBorderIcons FEdges{biMinimize};
  platform::Variant FNote = platform::Variant::FromInteger(3);
};

// The host: integers of every width and sign, characters, a boolean, an enumeration, a set,
// floats of every width, the date types, the well-known integer types, strings of every
// kind, a variant, events of two shapes, a sub-object (and a spare one of its class), two
// sub-objects that refer to each other (First and Second), references to components of any
// class, of one class and to a menu item, and an interface.
class TTextHost : public platform::TComponent {
  PLATFORM_CLASS(TTextHost, platform::TComponent)
public:
  using TComponent::TComponent;

  int8_t FTiny = -5;
  uint8_t FByte = 200;
  int16_t FSmall = -300;
  uint16_t FWord = 60000;
  int32_t FInt = 42;
  uint32_t FCardinal = 7;
  int64_t FBig = 64;
  platform::TColor FColor{};
  platform::TCursor FCursor{};
  platform::TModalResult FModalResult{};
  platform::TShortCut FShortCut{};
  double FDouble = 0.5;
  float FSingle = 0.25f;
  long double FExtended = 2.5L;
  platform::TDateTime FStamp;
  platform::TDate FDay;
  platform::TTime FClock;
  char16_t FWide = u'W';
  char FAnsi = 'a';
  bool FFlag = false;
  TAlign FAlign = alNone;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize};
  platform::String FCaption = u"Form";
  platform::ShortString FShort = u"short";
  platform::AnsiString FAnsiText{"ansi"};
  platform::WideString FWideText{u"wide"};
  platform::Variant FValue = platform::Variant::FromInteger(5);
  TNotifyEvent FOnClick;
  TCloseQueryEvent FOnCloseQuery;
  TPadding FPaddingObject;
  TPadding FSparePadding;
  TPadding* FPadding = &FPaddingObject;
  TLink FFirstLink;
  TLink FSecondLink;
  TLink* FFirst = &FFirstLink;
  TLink* FSecond = &FSecondLink;
  platform::TComponent* FLink = nullptr;
  TButton* FButton = nullptr;
  platform::TMenuItem* FMenu = nullptr;
  platform::TIntfPtr<ICounter> FCounter;

  void Clicked(platform::TObject*) {}
  void CloseQuery(platform::TObject*, bool& CanClose) { CanClose = true; }
};

// The host as its own root named Form1, owning Button1, Menu1, Counter1, Shared1 and Shared2
// (the last two give the same ICounter), with First.Partner at Second and Second.Partner at
// First, and its property tree built.
struct TTextWorld {
  TTextWorld();
  // The same world around a host of a class derived from TTextHost, for a test that adds
  // properties of its own.
  explicit TTextWorld(std::unique_ptr<TTextHost> AHost);
  ~TTextWorld();
  TTextWorld(const TTextWorld&) = delete;
  TTextWorld& operator=(const TTextWorld&) = delete;

  // The property at a dotted path; raises platform::Exception when there is none.
  proplist::TProperty& At(platform::StringView Path) const { return fixtures::PropertyAt(*List, Path); }

  std::unique_ptr<TTextHost> Host;
  TButton* Button1;
  platform::TMenuItem* Menu1;
  TCounterComponent* Counter1;
  TDelegator* Shared1;
  TDelegator* Shared2;
  platform::TIntfPtr<ICounter> SharedCounter;
  std::unique_ptr<proplist::TPropertyList> List;
};

// Every property of a list and of the lists beneath it, depth first.
std::vector<proplist::TProperty*> AllProperties(const proplist::TPropertyList& AList);

} // namespace texttest
