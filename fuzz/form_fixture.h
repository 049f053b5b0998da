#pragma once
// The form that the form-reader fuzz target reads into: a property of every kind the reader
// sets under the names its corpus and dictionary use (records held by value among them), and published fields of the
// widgets of the test-support library (support/widgets.h), which count how often they live and load, one of which
// raises while it is made and whose Left setter raises.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/objects/component.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/well_known.h"
#include "platform/values/variant.h"
#include "support/widgets.h"

namespace fuzzform {

using fixtures::TClickEvent;
using fixtures::TFaultyWidget;
using fixtures::TOptions;
using fixtures::TOtherWidget;
using fixtures::TQueryEvent;
using fixtures::TSize;
using fixtures::TWidget;

enum TShade : uint8_t { shLight, shDark, shDim };
PLATFORM_ENUM(TShade, shLight, shDark, shDim)

// A record held by value, whose new values are not the kinds' defaults.
struct TSpan {
  double Low = 0;
  double High = 1;
  int32_t Steps = 10;
  TShade Shade = shDim;
};
PLATFORM_RECORD(TSpan)

// Two spans, one in place and one behind a getter and a setter that refuses Low > High.
struct TLimits {
  TSpan Range;
  TSpan GetClamp() const { return FClamp; }
  void SetClamp(const TSpan& value);
  TSpan FClamp;
};
PLATFORM_RECORD(TLimits)

// The form: every kind of value, containers of values, three published fields and two
// published methods.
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
  TLimits FLimits;
  platform::TComponent* FFocus = nullptr;
  TWidget* FDefault = nullptr;
  platform::Variant FTagValue;
  platform::TColor FBackground{};
  platform::TCursor FPointer{};
  platform::TModalResult FResult{};
  platform::TShortCut FKey{};
  TClickEvent FOnActivate;
  TQueryEvent FOnCloseQuery;
  std::vector<int32_t> FNumbers;
  std::vector<platform::String> FWords;
  std::map<std::string, double> FWeights;
  std::vector<std::vector<int16_t>> FGrid;
  std::map<TShade, float> FShades;
  int LoadedCalls = 0;
};

// Registers the component classes with the class registry once.
void RegisterFormClasses();

} // namespace fuzzform
