#pragma once
// The sample form: a tree of fixed shape for the tests of the property tree, its look-ups
// and the inspector, which count on its names, sub-objects and nested items; the host of the
// text form with a property of every kind is in kinds_host.h. Tests and benchmarks share
// them; each class says what it is for, and fixtures.cpp holds their registration blocks.
// The classes' unit name is the name of these files, "fixtures", which the tests check.
//
//   TSampleForm   the everything-fixture: sets, enumerations, numbers of every width,
//                 characters, floats, dates, texts, a variant, an interface, events of four
//                 shapes, indexed properties, sub-objects (held and not), a component
//                 reference and a sub-object of a class without type information
//   TFont         a persistent sub-object with a set of its own (Font.Style.fsBold)
//   TButton       a component that TSampleForm refers to (not expanded)
//   TOpaque       a class without type information
//   TLinkPair     two sub-objects that refer to each other (a cycle)
//   TGreeter      an interfaced object implementing IGreeter
//   SampleTree    a TSampleForm with its property tree built
//
// The types other fixture sets use as well (TBorderIcons, TNotifyEvent, TCloseQueryEvent,
// ICounter and TCounter) are in test_types.h.

#include <cstdint>
#include <utility>

#include "PropList/property_list.h"
#include "platform/rtti/registration.h"
#include "support/test_types.h"
#include "support/tree_access.h"

namespace fixtures {

PLATFORM_DEFINE_ENUM(TFontStyle, uint8_t, fsBold, fsItalic, fsUnderline)
PLATFORM_SET(TFontStyles, TFontStyle)

PLATFORM_DEFINE_ENUM(TAlignment, uint8_t, taLeftJustify, taRightJustify, taCenter)

// With TNotifyEvent and TCloseQueryEvent, method types of every shape: no parameters, and a
// function.
PLATFORM_EVENT(TIdleEvent, void())
PLATFORM_EVENT(TMeasureEvent, int32_t(platform::TObject* Sender, const platform::String& Text))

// An interface with a GUID, for interface-valued properties.
struct IGreeter : virtual platform::IInterface {
  PLATFORM_INTERFACE(IGreeter, platform::IInterface, "{6A0B4C1E-9D2F-4E38-8B71-3C5D2E9F0A14}")
  virtual platform::String Greet() = 0;
};

// A reference-counted object implementing IGreeter.
class TGreeter : public platform::TInterfacedObject, public IGreeter {
  PLATFORM_CLASS(TGreeter, platform::TInterfacedObject)
public:
  platform::String Greet() override { return u"Hello"; }
};

// A persistent sub-object: Color, Name, Size and the set Style.
class TFont : public platform::TPersistent {
  PLATFORM_CLASS(TFont, platform::TPersistent)
public:
  platform::String FName = u"Sans";
  int32_t FSize = 10;
  platform::TColor FColor{0x000000};
  TFontStyles FStyle{fsBold};
};

// A component that other fixtures refer to: Caption, Name, OnClick and Tag.
class TButton : public platform::TComponent {
  PLATFORM_CLASS(TButton, platform::TComponent)
public:
  using TComponent::TComponent;
  void Click(platform::TObject*) { ++FClicks; }

  platform::String FCaption = u"OK";
  TNotifyEvent FOnClick;
  int32_t FClicks = 0;
};

// A persistent object of a class that publishes no type information.
class TOpaque : public platform::TPersistent {
  PLATFORM_CLASS_NO_TYPEINFO(TOpaque, platform::TPersistent)
public:
  int32_t FValue = 7;
};

// One link of a chain of sub-objects: Partner and Weight.
class TLink : public platform::TPersistent {
  PLATFORM_CLASS(TLink, platform::TPersistent)
public:
  TLink* FPartner = nullptr;
  int32_t FWeight = 1;
};

// Two sub-objects that refer to each other: First.Partner is Second, Second.Partner is First.
class TLinkPair : public platform::TComponent {
  PLATFORM_CLASS(TLinkPair, platform::TComponent)
public:
  explicit TLinkPair(platform::TComponent* AOwner);

  TLink FFirstLink;
  TLink FSecondLink;
  TLink* FFirst = &FFirstLink;
  TLink* FSecond = &FSecondLink;
};

// The everything-fixture. Its published properties, in name order (Name and Tag inherited):
//   Alarm TTime, Alignment TAlignment, AnsiText AnsiString, Big Int64, BorderIcons
//   TBorderIcons, Button TButton (a component), Caption string (virtual getter), Color
//   TColor, Created TDateTime, Cursor TCursor, Data Variant, Day TDate, Extended Extended,
//   Extra TPersistent (holds a TOpaque), Font TFont, Greeter IGreeter, Height Integer
//   (getter and setter), Hint ShortString (not stored), LeftMargin and TopMargin Integer
//   (indexed 0 and 1), Letter AnsiChar, ModalResult TModalResult, Name string, OnClick
//   TNotifyEvent, OnCloseQuery TCloseQueryEvent, OnIdle TIdleEvent, OnMeasure TMeasureEvent,
//   Ratio Single, Scale Double, ShortCut TShortCut, Small ShortInt, Tag Integer, TitleFont
//   TFont (holds none), Visible Boolean (default 1), WideLetter WideChar, WideText
//   WideString, Width Integer (default 640).
class TSampleForm : public platform::TComponent {
  PLATFORM_CLASS(TSampleForm, platform::TComponent)
public:
  explicit TSampleForm(platform::TComponent* AOwner);

  virtual platform::String GetCaption() const { return FCaption; }
  void SetCaption(platform::String Value) { FCaption = std::move(Value); }
  int32_t GetHeight() const { return FHeight; }
  void SetHeight(int32_t Value) { FHeight = Value; }
  int32_t GetMargin(int32_t Index) const { return FMargins[Index & 3]; }
  void SetMargin(int32_t Index, int32_t Value) { FMargins[Index & 3] = Value; }
  void Clicked(platform::TObject*) { ++FClicks; }
  void CloseQuery(platform::TObject*, bool& CanClose) { CanClose = FMayClose; }

  TBorderIcons FBorderIcons{biSystemMenu, biMaximize};
  TAlignment FAlignment = taCenter;
  bool FVisible = true;
  platform::String FCaption = u"Sample";
  platform::ShortString FHint = u"A hint";
  platform::AnsiString FAnsiText{"ansi"};
  platform::WideString FWideText{u"wide"};
  int64_t FBig = 5'000'000'000;
  int8_t FSmall = -5;
  int32_t FWidth = 640;
  int32_t FHeight = 480;
  int32_t FMargins[4] = {1, 2, 3, 4};
  char FLetter = 'A';
  char16_t FWideLetter = u'\u00e9';
  float FRatio = 0.5f;
  double FScale = 1.25;
  long double FExtended = 2.5L;
  platform::TDateTime FCreated{45000.5};
  platform::TDate FDay{45000};
  platform::TTime FAlarm{0.25};
  platform::TColor FColor{0x0000FF};
  platform::TCursor FCursor{-2};
  platform::TModalResult FModalResult{1};
  platform::TShortCut FShortCut{0x4041};
  platform::Variant FData = platform::Variant::FromInteger(42);
  platform::TIntfPtr<IGreeter> FGreeter;
  TFont FOwnFont;
  TFont* FFont = &FOwnFont;
  TFont* FTitleFont = nullptr;
  TOpaque FOwnExtra;
  platform::TPersistent* FExtra = &FOwnExtra;
  TButton* FButton = nullptr;
  TIdleEvent FOnIdle;
  TNotifyEvent FOnClick;
  TCloseQueryEvent FOnCloseQuery;
  TMeasureEvent FOnMeasure;
  int32_t FClicks = 0;
  bool FMayClose = true;
};

// A TSampleForm and its property tree, built with the form as root and instance.
struct SampleTree {
  SampleTree();

  // The property at a name or dotted path; raises when there is none (see PropertyAt).
  proplist::TProperty& At(platform::StringView path) const { return PropertyAt(List, path); }

  TSampleForm Form{nullptr};
  proplist::TPropertyList List{nullptr};
};

} // namespace fixtures
