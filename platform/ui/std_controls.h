#pragma once
// The standard controls: a label, a single-line edit box and a push button.

#include "platform/ui/control.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {

// A line of text that takes no focus.
class TLabel : public TControl {
  PLATFORM_CLASS(TLabel, TControl)
public:
  explicit TLabel(TComponent* AOwner);
  String Text() const;
  void SetText(const String& AValue);

private:
  QLabel* LabelWidget() const;
};

// A single-line edit box.
class TEdit : public TControl {
  PLATFORM_CLASS(TEdit, TControl)
public:
  explicit TEdit(TComponent* AOwner);
  String Text() const;
  void SetText(const String& AValue);
  // Text longer than MaxLength cannot be entered; 0 means no limit.
  int32_t MaxLength() const;
  void SetMaxLength(int32_t AValue);
  bool ReadOnly() const;
  void SetReadOnly(bool AValue);
  // When set, Return takes the focus away from the box; otherwise the focus stays.
  bool KillFocusByReturn() const noexcept { return FKillFocusByReturn; }
  void SetKillFocusByReturn(bool AValue) { FKillFocusByReturn = AValue; }

  QLineEdit* LineEdit() const;

private:
  bool FKillFocusByReturn = false;
};

// A push button; a click runs OnClick.
class TButton : public TControl {
  PLATFORM_CLASS(TButton, TControl)
public:
  explicit TButton(TComponent* AOwner);
  String Text() const;
  void SetText(const String& AValue);
  // Whether Return in the form presses this button.
  bool Default() const;
  void SetDefault(bool AValue);
  const TNotifyEvent& OnClick() const noexcept { return FOnClick; }
  void SetOnClick(const TNotifyEvent& AValue) { FOnClick = AValue; }

  // Runs OnClick as a click by the user would; an exception it raises passes to the caller.
  void Click();

  QPushButton* Button() const;

private:
  TNotifyEvent FOnClick;
};

} // namespace platform::ui
