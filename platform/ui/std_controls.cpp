/*
 * Wraps three Qt widgets as controls: each constructor hands a new widget to TControl, and the
 * text and state live in that widget rather than in the wrapper. Getters and setters therefore go
 * straight to Qt and first test Widget(): without one, reads give an empty text, 0 or false, and
 * writes are dropped. Signals from the edit box and the button pass through GuardEvent before they
 * reach the control's own code.
 */
#include "platform/ui/std_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/rtti/registration.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/qt_convert.h"

namespace platform::ui {

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new QLabel) {
  // By default Qt guesses the format, so a caption such as <b>x</b> would show as bold; plain text
  // shows it letter by letter.
  LabelWidget()->setTextFormat(Qt::PlainText);
  LabelWidget()->setFocusPolicy(Qt::NoFocus);
}

QLabel* TLabel::LabelWidget() const { return static_cast<QLabel*>(Widget()); }
String TLabel::Text() const { return Widget() ? FromQString(LabelWidget()->text()) : String(); }
void TLabel::SetText(const String& AValue) {
  if (Widget()) LabelWidget()->setText(ToQString(AValue));
}

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner, new QLineEdit) {
  // The widget is also the context object, so the connection ends with it. The flag is read at
  // each press, so changing it later needs no reconnecting.
  QObject::connect(LineEdit(), &QLineEdit::returnPressed, LineEdit(), [this] {
    GuardEvent([this] {
      if (FKillFocusByReturn) LineEdit()->clearFocus();
    });
  });
}

QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(Widget()); }
String TEdit::Text() const { return Widget() ? FromQString(LineEdit()->text()) : String(); }
void TEdit::SetText(const String& AValue) {
  if (Widget()) LineEdit()->setText(ToQString(AValue));
}

int32_t TEdit::MaxLength() const {
  if (!Widget()) return 0;
  const int length = LineEdit()->maxLength();
  // 32767 is the limit a new QLineEdit has, and it stands for no limit here: a new box reads 0,
  // while a limit of 10 reads 10.
  return length >= 32767 ? 0 : length;
}
void TEdit::SetMaxLength(int32_t AValue) {
  // Checked before the widget test, so a negative value raises even when there is no widget. A
  // limit shorter than the present text makes Qt cut the text.
  if (AValue < 0) throw Exception(u"MaxLength cannot be negative");
  if (Widget()) LineEdit()->setMaxLength(AValue == 0 ? 32767 : AValue);
}
bool TEdit::ReadOnly() const { return Widget() && LineEdit()->isReadOnly(); }
void TEdit::SetReadOnly(bool AValue) {
  if (Widget()) LineEdit()->setReadOnly(AValue);
}

TButton::TButton(TComponent* AOwner) : TControl(AOwner, new QPushButton) {
  // Otherwise Qt could make a focused button in a dialog the default one; now only SetDefault
  // chooses it.
  Button()->setAutoDefault(false);
  QObject::connect(Button(), &QPushButton::clicked, Button(), [this] { GuardEvent([this] { Click(); }); });
}

QPushButton* TButton::Button() const { return static_cast<QPushButton*>(Widget()); }
String TButton::Text() const { return Widget() ? FromQString(Button()->text()) : String(); }
void TButton::SetText(const String& AValue) {
  if (Widget()) Button()->setText(ToQString(AValue));
}
bool TButton::Default() const { return Widget() && Button()->isDefault(); }
void TButton::SetDefault(bool AValue) {
  if (Widget()) Button()->setDefault(AValue);
}

// Calls the handler without going through the widget, so Qt emits no clicked signal.
void TButton::Click() { FOnClick(this); }

PLATFORM_PUBLISH(TLabel,
  .Property<&TLabel::Text, &TLabel::SetText>(u"Text").Category(u"Appearance"))
PLATFORM_PUBLISH(TEdit,
  .Property<&TEdit::Text, &TEdit::SetText>(u"Text").Category(u"Appearance")
  .Property<&TEdit::MaxLength, &TEdit::SetMaxLength>(u"MaxLength").Default(0).Category(u"Behaviour")
  .Property<&TEdit::ReadOnly, &TEdit::SetReadOnly>(u"ReadOnly").Default(0).Category(u"Behaviour")
  .Property<&TEdit::KillFocusByReturn, &TEdit::SetKillFocusByReturn>(u"KillFocusByReturn").Default(0)
      .Category(u"Behaviour"))
PLATFORM_PUBLISH(TButton,
  .Property<&TButton::Text, &TButton::SetText>(u"Text").Category(u"Appearance")
  .Property<&TButton::Default, &TButton::SetDefault>(u"Default").Default(0).Category(u"Behaviour")
  .Property<&TButton::OnClick, &TButton::SetOnClick>(u"OnClick").Category(u"Events"))

} // namespace platform::ui
