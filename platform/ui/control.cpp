/*
 * Ties a component to the Qt widget it owns. Position and size live in the widget alone, while
 * settings such as visibility, hint and tab order are also kept in fields, so they still read the
 * same after Qt has destroyed the widget. SetParent moves a control between forms and keeps the
 * form's control list, the widget's Qt parent and the focus order in step.
 */
#include "platform/ui/control.h"

#include <QGestureEvent>

#include "platform/rtti/registration.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_convert.h"

namespace platform::ui {

TControl::TControl(TComponent* AOwner, QWidget* AWidget)
    : TComponent(AOwner), FWidget(AWidget), FTouch(std::make_unique<TTouchManager>()) {
  FTouch->SetOnChange([this] { ApplyTouch(); });
}

TControl::~TControl() {
  // Leaves the form's list before the widget goes, so the form keeps no pointer to a destroyed
  // control. If Qt destroyed the widget first, the pointer is null and delete does nothing.
  SetParent(nullptr);
  delete FWidget.data();
}

void TControl::SetParent(TForm* AParent) {
  if (AParent == FParent) return;
  if (FParent) FParent->RemoveControl(this);
  FParent = AParent;
  if (!FWidget) return;
  // Has to come before InsertControl, which links the widget into the tab order: Qt links only
  // widgets of the same window.
  FWidget->setParent(AParent ? AParent->Window() : nullptr);
  if (AParent) {
    // Qt hides a widget that gets a new parent, so the stored visibility is applied again.
    FWidget->setVisible(FVisible);
    AParent->InsertControl(this);
  }
}

void TControl::SetParentComponent(TComponent* AParent) {
  auto* form = ObjectAs<TForm>(AParent);
  if (AParent && !form)
    throw Exception(u"A " + ClassName().str() + u" cannot be placed inside a " + AParent->ClassName().str());
  SetParent(form);
}

int32_t TControl::Left() const { return FWidget ? FWidget->x() : 0; }
void TControl::SetLeft(int32_t AValue) {
  if (FWidget) FWidget->move(AValue, FWidget->y());
}
int32_t TControl::Top() const { return FWidget ? FWidget->y() : 0; }
void TControl::SetTop(int32_t AValue) {
  if (FWidget) FWidget->move(FWidget->x(), AValue);
}
int32_t TControl::Width() const { return FWidget ? FWidget->width() : 0; }
void TControl::SetWidth(int32_t AValue) {
  if (FWidget) FWidget->resize(AValue, FWidget->height());
}
int32_t TControl::Height() const { return FWidget ? FWidget->height() : 0; }
void TControl::SetHeight(int32_t AValue) {
  if (FWidget) FWidget->resize(FWidget->width(), AValue);
}

void TControl::SetEnabled(bool AValue) {
  FEnabled = AValue;
  if (FWidget) FWidget->setEnabled(AValue);
}

void TControl::SetVisible(bool AValue) {
  FVisible = AValue;
  // Without a parent the widget would open as a window of its own; SetParent applies FVisible
  // later.
  if (FWidget && FParent) FWidget->setVisible(AValue);
}

void TControl::SetCursor(TCursor AValue) {
  FCursor = AValue;
  if (!FWidget) return;
  if (auto shape = ToQtCursorShape(AValue)) FWidget->setCursor(*shape);
  else FWidget->unsetCursor();
}

void TControl::SetHint(const String& AValue) {
  FHint = AValue;
  ApplyHint();
}

void TControl::SetShowHint(bool AValue) {
  FShowHint = AValue;
  ApplyHint();
}

void TControl::ApplyHint() {
  if (FWidget) FWidget->setToolTip(FShowHint ? ToQString(FHint) : QString());
}

void TControl::SetTabOrder(int32_t AValue) {
  FTabOrder = AValue;
  if (FParent) FParent->UpdateTabOrder();
}

void TControl::SetTabStop(bool AValue) {
  FTabStop = AValue;
  // A widget that takes no focus keeps that policy. With TabStop off, a click still focuses the
  // widget while Tab passes it by.
  if (FWidget && FWidget->focusPolicy() != Qt::NoFocus)
    FWidget->setFocusPolicy(AValue ? TabFocusPolicy() : Qt::ClickFocus);
  if (FParent) FParent->UpdateTabOrder();
}

void TControl::ApplyTouch() {
  if (!FWidget) return;
  const TInteractiveGestures g = FTouch->InteractiveGestures();
  auto grab = [&](Qt::GestureType type, bool on) {
    if (on) FWidget->grabGesture(type);
    else FWidget->ungrabGesture(type);
  };
  // Several platform gestures share one Qt gesture: with igZoom removed and igRotate left, the
  // pinch stays grabbed.
  grab(Qt::PinchGesture, g.Contains(igZoom) || g.Contains(igRotate));
  grab(Qt::PanGesture, g.Contains(igPan));
  grab(Qt::TapAndHoldGesture, g.Contains(igLongTap));
  grab(Qt::TapGesture, g.Contains(igTwoFingerTap) || g.Contains(igPressAndTap) || g.Contains(igDoubleTap));
}

bool TControl::CanFocus() const {
  // Tests the stored FVisible, not the widget's state, so a control on a form that is not shown
  // yet can qualify.
  return FWidget && FParent && FEnabled && FVisible && FWidget->focusPolicy() != Qt::NoFocus;
}

void TControl::SetFocus() {
  if (FWidget) FWidget->setFocus(Qt::OtherFocusReason);
}

bool TControl::IsFocused() const {
  if (!FWidget) return false;
  // The window remembers this widget even while another window is active, so the answer does not
  // depend on activation.
  const QWidget* focus = FWidget->window()->focusWidget();
  return focus && (focus == FWidget || FWidget->isAncestorOf(focus));
}

// Touch has no setter: the control owns that object, which is changed in place and reports back
// through OnChange to ApplyTouch.
PLATFORM_PUBLISH(TControl,
  .Property<&TControl::Left, &TControl::SetLeft>(u"Left").Category(u"Layout")
  .Property<&TControl::Top, &TControl::SetTop>(u"Top").Category(u"Layout")
  .Property<&TControl::Width, &TControl::SetWidth>(u"Width").Category(u"Layout")
  .Property<&TControl::Height, &TControl::SetHeight>(u"Height").Category(u"Layout")
  .Property<&TControl::Enabled, &TControl::SetEnabled>(u"Enabled").Default(1).Category(u"Behaviour")
  .Property<&TControl::Visible, &TControl::SetVisible>(u"Visible").Default(1).Category(u"Behaviour")
  .Property<&TControl::Cursor, &TControl::SetCursor>(u"Cursor").Default(0).Category(u"Appearance")
      .Description(u"The mouse pointer shown over the control.")
  .Property<&TControl::Hint, &TControl::SetHint>(u"Hint").Category(u"Behaviour")
  .Property<&TControl::ShowHint, &TControl::SetShowHint>(u"ShowHint").Category(u"Behaviour")
  .Property<&TControl::TabOrder, &TControl::SetTabOrder>(u"TabOrder").Default(-1).Category(u"Behaviour")
      .Description(u"The control's place in the order Tab moves the focus in.")
  .Property<&TControl::TabStop, &TControl::SetTabStop>(u"TabStop").Default(1).Category(u"Behaviour")
  .Property<&TControl::Touch>(u"Touch").Category(u"Behaviour"))

} // namespace platform::ui
