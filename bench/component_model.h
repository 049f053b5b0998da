#pragma once
// The model the save-and-load benchmarks share: a form owning N components with 20 stored
// properties each (numbers of every width, texts, floats, an enumeration, a set, a Boolean,
// well-known integers, a character, a reference, an event and a sub-object), each set away
// from its default.

#include <cstdint>

#include "platform/objects/component.h"
#include "platform/rtti/type_declarations.h"
#include "platform/text/text.h"

namespace benchmodel {

enum TBenchKind : uint8_t { bkPlain, bkBold, bkFramed };
PLATFORM_ENUM(TBenchKind, bkPlain, bkBold, bkFramed)
PLATFORM_SET(TBenchKinds, TBenchKind)
PLATFORM_EVENT(TBenchEvent, void(platform::TObject* Sender))

class TBenchMargins : public platform::TPersistent {
  PLATFORM_CLASS(TBenchMargins, platform::TPersistent)
public:
  int32_t FLeft = 0;
  int32_t FTop = 0;
};

class TBenchPart : public platform::TComponent {
  PLATFORM_CLASS(TBenchPart, platform::TComponent)
public:
  using TComponent::TComponent;
  // Sets every property from I: the buddy, the handler and numbers that differ per part.
  void Fill(int32_t i, platform::TComponent* buddy, const platform::TMethod& handler);

  int32_t FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  platform::String FCaption, FHint;
  double FScale = 0;
  float FRatio = 0;
  int64_t FBig = 0;
  TBenchKind FKind = bkPlain;
  TBenchKinds FKinds;
  bool FVisible = true;
  platform::TColor FColor{};
  platform::TCursor FCursor{};
  char16_t FLetter = 0;
  platform::TComponent* FBuddy = nullptr;
  TBenchEvent FOnClick;
  TBenchMargins FOwnMargins;
  TBenchMargins* FMargins = &FOwnMargins;
};

class TBenchForm : public platform::TComponent {
  PLATFORM_CLASS(TBenchForm, platform::TComponent)
public:
  TBenchForm() : TComponent(nullptr) {}
  void Clicked(platform::TObject*) {}
};

// Names the form frmBench and gives it Count filled parts prt0, prt1, ..., each part's buddy
// the one before (the first's the form), each one's OnClick the form's Clicked; registers
// TBenchPart so that readers can make parts by class name.
void BuildBenchForm(TBenchForm& form, int64_t count);

} // namespace benchmodel
