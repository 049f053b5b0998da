#pragma once
// The components that the form reader's tests and its fuzz target read into: a widget that
// counts its live instances and its Loaded calls and refuses Left = 13, a descendant of it,
// and one that raises while it is being made. They need the platform layer only; widgets.cpp
// registers them.

#include <cstdint>

#include "platform/objects/component.h"
#include "platform/rtti/registration.h"

namespace fixtures {

PLATFORM_DEFINE_ENUM(TOption, uint8_t, opBold, opItalic, opUnderline, opStrike)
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

// A component that counts the live instances and its Loaded calls and remembers its parent:
// Caption, Left (setting 13 raises), HotKey, Buddy, OnClick, OnQuery and the sub-object Size.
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

// A widget of another class.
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

} // namespace fixtures
