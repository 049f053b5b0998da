#pragma once
// The object tree that the property-text fuzz target drives: a root component with a
// property of every kind and well-known type, the components it owns, a sub-object that is no
// component, a cycle of sub-objects, and custom properties of integer, text and set type.

#include <cstdint>
#include <memory>
#include <vector>

#include "PropList/property_list.h"
#include "platform/objects/component.h"
#include "platform/objects/interface.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/well_known.h"
#include "platform/values/menu_item.h"
#include "platform/values/variant.h"

namespace fuzzprop {

enum TAlign : uint8_t { alNone, alTop, alBottom, alClient };
PLATFORM_ENUM(TAlign, alNone, alTop, alBottom, alClient)
enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
PLATFORM_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
PLATFORM_SET(TBorderIcons, TBorderIcon)
PLATFORM_EVENT(TNotifyEvent, void(platform::TObject* Sender))
PLATFORM_EVENT(TCloseQueryEvent, void(platform::TObject* Sender, bool& CanClose))

struct ICounter : virtual platform::IInterface {
  PLATFORM_INTERFACE(ICounter, platform::IInterface, "{3C0E5F7A-1B2D-4C6E-9F80-A1B2C3D4E5F6}")
  virtual int32_t Id() const = 0;
};

// A component that implements ICounter itself.
class TCounterComponent : public platform::TComponent, public ICounter {
  PLATFORM_CLASS(TCounterComponent, platform::TComponent)
public:
  using TComponent::TComponent;
  int32_t Id() const override { return 7; }
};

class TButton : public platform::TComponent {
  PLATFORM_CLASS(TButton, platform::TComponent)
public:
  using TComponent::TComponent;
  platform::String FCaption = u"OK";
  TNotifyEvent FOnClick;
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

// One link of a cycle: Partner refers to the other link.
class TLink : public platform::TPersistent {
  PLATFORM_CLASS(TLink, platform::TPersistent)
public:
  TLink* FPartner = nullptr;
  int32_t FWeight = 1;
};

// The root: every kind and well-known type.
class TPropHost : public platform::TComponent {
  PLATFORM_CLASS(TPropHost, platform::TComponent)
public:
  using TComponent::TComponent;
  void Clicked(platform::TObject*) {}
  void CloseQuery(platform::TObject*, bool& CanClose) { CanClose = true; }

  int8_t FTiny = -5;
  uint8_t FByte = 200;
  int16_t FSmall = -300;
  uint16_t FWord = 60000;
  int32_t FInt = 42;
  uint32_t FCardinal = 4000000000u;
  int64_t FBig = 5'000'000'000;
  char FAnsi = 'a';
  char16_t FWide = u'W';
  bool FFlag = false;
  TAlign FAlign = alNone;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize};
  float FSingle = 0.25f;
  double FDouble = 0.5;
  long double FExtended = 2.5L;
  platform::TDateTime FStamp{45000.5};
  platform::TDate FDay{45000};
  platform::TTime FClock{0.25};
  platform::TColor FColor{0x0000FF};
  platform::TCursor FCursor{-2};
  platform::TModalResult FModalResult{1};
  platform::TShortCut FShortCut{0x4041};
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
  // Values of the custom properties.
  int32_t FLevel = 3;
  platform::String FNote = u"note";
  TBorderIcons FCustomIcons{biHelp};
};

// The root with its owned components and its property tree; custom properties registered for
// the life of the world.
struct TPropWorld {
  TPropWorld();
  ~TPropWorld();
  TPropWorld(const TPropWorld&) = delete;
  TPropWorld& operator=(const TPropWorld&) = delete;

  std::unique_ptr<TPropHost> Host;
  std::vector<platform::TObject*> Objects; // every object a reference may name
  std::unique_ptr<proplist::TPropertyList> List;
};

// Every property of a list and of the lists beneath it, depth first.
std::vector<proplist::TProperty*> AllProperties(const proplist::TPropertyList& AList);

} // namespace fuzzprop
