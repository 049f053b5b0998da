#pragma once
// Published classes for the text-form tests: a form-like host component with a property of
// every kind and well-known type, the components it owns, a sub-object that is no
// component, and a component with custom properties. The counted interface and the set and
// event types come from test_types.h.

#include <memory>
#include <vector>

#include "PropList/property.h"
#include "PropList/property_list.h"
#include "PropList/test_types.h"
#include "PropList/tree_access.h"
#include "platform/rtti/registration.h"
#include "platform/values/menu_item.h"

namespace texttest {

using fixtures::ICounter;
using fixtures::TBorderIcon;
using fixtures::TBorderIcons;
using fixtures::TCloseQueryEvent;
using fixtures::TCounter;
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

class TButton : public platform::TComponent {
  PLATFORM_CLASS(TButton, platform::TComponent)
public:
  using TComponent::TComponent;
};

// A sub-object that is no component, with a set and a variant of its own.
class TPadding : public platform::TPersistent {
  PLATFORM_CLASS(TPadding, platform::TPersistent)
public:
  double FLeft = 1.5;
  TAlign FSide = alTop;
  TBorderIcons FEdges{biMinimize};
  platform::Variant FNote = platform::Variant::FromInteger(3);
};

// The host: a component whose properties cover every kind and well-known type.
class TTextHost : public platform::TComponent {
  PLATFORM_CLASS(TTextHost, platform::TComponent)
public:
  using TComponent::TComponent;

  int32_t FInt = 42;
  uint8_t FByte = 200;
  int16_t FSmall = -300;
  uint32_t FCardinal = 7;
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
  platform::TComponent* FLink = nullptr;
  TButton* FButton = nullptr;
  platform::TMenuItem* FMenu = nullptr;
  int64_t FBig = 64;
  platform::TIntfPtr<ICounter> FCounter;

  void Clicked(platform::TObject*) {}
  void CloseQuery(platform::TObject*, bool& CanClose) { CanClose = true; }
};

// A component whose property Mirror is a custom property that reads and writes the
// published Level through its own property object, and Doubled one that keeps twice Level.
class TCustomHost : public platform::TComponent {
  PLATFORM_CLASS(TCustomHost, platform::TComponent)
public:
  using TComponent::TComponent;
  int32_t FLevel = 3;
};

// Registers the custom properties of TCustomHost; the destructor empties the registry.
class TCustomRegistration {
public:
  TCustomRegistration();
  ~TCustomRegistration();
  TCustomRegistration(const TCustomRegistration&) = delete;
  TCustomRegistration& operator=(const TCustomRegistration&) = delete;
};

// The host as its own root, owning Button1, Menu1, Counter1, Shared1 and Shared2 (the
// last two give the same ICounter), with its property tree built.
struct TTextWorld {
  TTextWorld();
  ~TTextWorld();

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

// The custom host as its own root, with its property tree built (after registration).
struct TCustomWorld {
  TCustomWorld();
  ~TCustomWorld();
  proplist::TProperty& At(platform::StringView Path) const { return fixtures::PropertyAt(*List, Path); }

  std::unique_ptr<TCustomHost> Host;
  std::unique_ptr<proplist::TPropertyList> List;
};

// Every property of a list and of the lists beneath it, depth first.
std::vector<proplist::TProperty*> AllProperties(const proplist::TPropertyList& AList);

} // namespace texttest
