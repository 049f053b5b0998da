#pragma once
// The form that the form-reader fuzz target reads into: a property of every kind the reader
// sets, published fields, components that count how often they live and load, one that
// raises while it is made and one whose setter raises.

#include <cstdint>

#include "platform/objects/component.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/well_known.h"
#include "platform/values/variant.h"

namespace fuzzform {

enum TShade : uint8_t { shLight, shDark, shDim };
PLATFORM_ENUM(TShade, shLight, shDark, shDim)
enum TOption : uint8_t { opBold, opItalic, opUnderline, opStrike };
PLATFORM_ENUM(TOption, opBold, opItalic, opUnderline, opStrike)
PLATFORM_SET(TOptions, TOption)
PLATFORM_EVENT(TClickEvent, void(platform::TObject* Sender))
PLATFORM_EVENT(TQueryEvent, void(platform::TObject* Sender, bool& CanClose))

// A sub-object with a number, a float and a set.
class TSize : public platform::TPersistent {
  PLATFORM_CLASS(TSize, platform::TPersistent)
public:
  int32_t FWidth = 0;
  float FScale = 1;
  TOptions FEdges;
};

// A component that counts the live instances and its Loaded calls. Setting Left to 13 raises.
class TWidget : public platform::TComponent {
  PLATFORM_CLASS(TWidget, platform::TComponent)
public:
  explicit TWidget(platform::TComponent* AOwner) : TComponent(AOwner) { ++Live; }
  ~TWidget() override { --Live; }
  void SetParentComponent(platform::TComponent* AParent) override { Parent = AParent; }
  void Loaded() override { ++LoadedCalls; }
  int32_t GetLeft() const { return FLeft; }
  void SetLeft(int32_t Value);

  static inline int Live = 0;
  platform::String FCaption;
  int32_t FLeft = 0;
  char16_t FHotKey = 0;
  platform::TComponent* FBuddy = nullptr;
  TClickEvent FOnClick;
  TQueryEvent FOnQuery;
  TSize FSizeObject;
  TSize* FSize = &FSizeObject;
  platform::TComponent* Parent = nullptr;
  int LoadedCalls = 0;
};

class TOtherWidget : public TWidget {
  PLATFORM_CLASS(TOtherWidget, TWidget)
public:
  using TWidget::TWidget;
};

// Raises while it is being made.
class TFaultyWidget : public TWidget {
  PLATFORM_CLASS(TFaultyWidget, TWidget)
public:
  using TWidget::TWidget;
  void AfterConstruction() override;
};

// The form: every kind of value, three published fields and two published methods.
class TFuzzForm : public platform::TComponent {
  PLATFORM_CLASS(TFuzzForm, platform::TComponent)
public:
  TFuzzForm() : TComponent(nullptr) {}
  void Clicked(platform::TObject*) {}
  void Query(platform::TObject*, bool&) {}
  void Loaded() override { ++LoadedCalls; }

  TOtherWidget* wgtOther = nullptr;
  TWidget* wgtFirst = nullptr;
  TWidget* wgtSecond = nullptr;
  platform::String FCaption;
  platform::ShortString FHint;
  platform::AnsiString FAnsi;
  platform::WideString FWide;
  int8_t FTiny = 0;
  uint8_t FSmall = 0;
  int16_t FShort = 0;
  uint16_t FWord = 0;
  int32_t FInt = 0;
  uint32_t FCardinal = 0;
  int64_t FBig = 0;
  char FLetter = 0;
  char16_t FWideLetter = 0;
  float FSingle = 0;
  double FRatio = 0;
  long double FExtended = 0;
  platform::TDateTime FWhen;
  platform::TDate FDay;
  platform::TTime FClock;
  bool FEnabled = false;
  TShade FShade = shLight;
  TOptions FOptions;
  TSize FSizeObject;
  TSize* FSize = &FSizeObject;
  platform::TComponent* FFocus = nullptr;
  TWidget* FDefault = nullptr;
  platform::Variant FTagValue;
  platform::TColor FBackground{};
  platform::TCursor FPointer{};
  platform::TModalResult FResult{};
  platform::TShortCut FKey{};
  TClickEvent FOnActivate;
  TQueryEvent FOnCloseQuery;
  int LoadedCalls = 0;
};

// Registers the component classes with the class registry once.
void RegisterFormClasses();

} // namespace fuzzform
