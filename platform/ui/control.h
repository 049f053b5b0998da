#pragma once
// TControl: a component that owns a Qt widget and writes its published properties through to
// it at once.

#include <cstdint>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/objects/component.h"
#include "platform/ui/events.h"
#include "platform/ui/form_parts.h"

namespace platform::ui {

class TForm;

class TControl : public TComponent {
  PLATFORM_CLASS(TControl, TComponent)
public:
  ~TControl() override;

  // The widget; null only once Qt has destroyed it.
  QWidget* Widget() const noexcept { return FWidget; }
  // The form the control is placed on, or null.
  TForm* Parent() const noexcept { return FParent; }
  // Places the control on a form (null takes it off).
  void SetParent(TForm* AParent);
  // The form reader's placement: the enclosing object must be a form; raises otherwise.
  void SetParentComponent(TComponent* AParent) override;

  int32_t Left() const;
  void SetLeft(int32_t AValue);
  int32_t Top() const;
  void SetTop(int32_t AValue);
  int32_t Width() const;
  void SetWidth(int32_t AValue);
  int32_t Height() const;
  void SetHeight(int32_t AValue);
  bool Enabled() const noexcept { return FEnabled; }
  void SetEnabled(bool AValue);
  bool Visible() const noexcept { return FVisible; }
  void SetVisible(bool AValue);
  TCursor Cursor() const noexcept { return FCursor; }
  void SetCursor(TCursor AValue);
  const String& Hint() const noexcept { return FHint; }
  void SetHint(const String& AValue);
  bool ShowHint() const noexcept { return FShowHint; }
  void SetShowHint(bool AValue);
  // The position in the form's focus order, among the controls that take the focus.
  int32_t TabOrder() const noexcept { return FTabOrder; }
  void SetTabOrder(int32_t AValue);
  bool TabStop() const noexcept { return FTabStop; }
  void SetTabStop(bool AValue);
  TTouchManager* Touch() const noexcept { return FTouch.get(); }

  // Whether the widget can take the keyboard focus now; SetFocus gives it the focus.
  bool CanFocus() const;
  void SetFocus();
  // Whether the widget or one of its children has the keyboard focus.
  bool IsFocused() const;

protected:
  // Takes ownership of the widget, which must have no parent yet.
  TControl(TComponent* AOwner, QWidget* AWidget);
  // The focus policy the widget has when TabStop is set.
  virtual Qt::FocusPolicy TabFocusPolicy() const { return Qt::StrongFocus; }

private:
  friend class TForm;
  void ApplyHint();
  void ApplyTouch();

  QPointer<QWidget> FWidget;
  TForm* FParent = nullptr;
  bool FEnabled = true;
  bool FVisible = true;
  TCursor FCursor{};
  String FHint;
  bool FShowHint = false;
  int32_t FTabOrder = -1;
  bool FTabStop = true;
  std::unique_ptr<TTouchManager> FTouch;
};

} // namespace platform::ui
