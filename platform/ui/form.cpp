/*
 * Runs a form as a top-level Qt window. Property setters write through to a TFormWindow, and Qt's
 * show, resize and close events come back through that window to the form's event handlers, inside
 * GuardEvent so that no exception enters Qt. The constructor makes the window with its callbacks
 * and flags; AfterConstruction then fills the form from its description and raises OnCreate.
 * Controls enter and leave FControls as their parent changes, and that list feeds the tab order
 * and the search for the active control.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "platform/forms/form_reader.h"
#include "platform/rtti/registration.h"
#include "platform/ui/application.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/qt_convert.h"

namespace platform::ui {

namespace {

// The farthest position a window gets: window systems keep window coordinates in 16 bits.
constexpr int32_t MaxWindowExtent = 32767;
// The largest side of the client area: wider than any screen, while the picture Qt paints the
// window into stays within 256 MB (32767 on both sides would take 4 GB). The smallest size is
// 1: window systems refuse empty windows, and Qt cannot paint one.
constexpr int32_t MaxClientExtent = 8192;

int ClampPosition(int32_t value) { return std::clamp(value, -MaxWindowExtent, MaxWindowExtent); }

// A padding as a margin in whole units from 0 (Qt takes no negative margins) to the largest
// coordinate; not-a-number gives 0. Unlimited, a float past the range of int would reach Qt as an
// arbitrary margin.
int PaddingMargin(float value) {
  // Has to come before the clamp, which lets not-a-number through, and lround has no defined
  // result for it.
  if (std::isnan(value)) return 0;
  // Clamps first, then rounds halves away from zero: 2.5 gives 3, -4 gives 0 and 1e20 gives 32767.
  return static_cast<int>(std::lround(std::clamp(value, 0.0f, float{MaxWindowExtent})));
}

} // namespace

// The form's Qt window: passes showing, resizing and closing to the form's events.
class TFormWindow : public QWidget {
public:
  explicit TFormWindow(TForm& AForm) : FForm(AForm) {}

protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // OnShow is raised only for a show the program asked for.
    if (!event->spontaneous()) GuardEvent([this] { FForm.FOnShow(&FForm); });
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // Qt holds back the resize event of a hidden window until it is shown, so a size read from a
    // description raises OnResize at the first show.
    GuardEvent([this] { FForm.FOnResize(&FForm); });
  }
  void closeEvent(QCloseEvent* event) override {
    // Starts as false so that an exception in a close handler, which GuardEvent shows and
    // swallows, leaves the window open.
    bool mayClose = false;
    GuardEvent([&] { mayClose = FForm.CloseQuery(); });
    if (!mayClose) {
      event->ignore();
      return;
    }
    event->accept();
    // Closing the main form ends the program. Qt's own rule (the last visible window) misses a
    // main form drawn as a tool window, and one that other windows outlive.
    if (Application.MainForm() == &FForm) Application.Terminate();
  }

private:
  TForm& FForm;
};

namespace {

// Assistive tools see a form's window as a frame (Qt's default for a plain widget is a filler).
QAccessibleInterface* FormWindowAccessible(const QString&, QObject* AObject) {
  // Qt offers the factory other objects too; null leaves them to Qt's own choice.
  if (auto* window = dynamic_cast<TFormWindow*>(AObject)) return new QAccessibleWidget(window, QAccessible::Window);
  return nullptr;
}

} // namespace

TForm::TForm(TComponent* AOwner)
    : TComponent(AOwner), FFill(std::make_unique<TBrush>()), FFormFactor(std::make_unique<TFormFactor>()),
      FPadding(std::make_unique<TBounds>()) {
  // Tested before the window is made, because Qt aborts the program when a widget is built without
  // a QApplication.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    throw Exception(u"A form needs the application object: call Application.Initialize first");
  // A static initializer runs once, so the factory is installed with the first form and not again
  // for later ones.
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(&FormWindowAccessible), true);
  // Must exist before ApplyWindowFlags below and before a change of the fill or padding, since
  // their callbacks write to it.
  FWindow = std::make_unique<TFormWindow>(*this);
  FFill->SetOnChange([this] { ApplyBackground(); });
  FPadding->SetOnChange([this] { ApplyPadding(); });
  ApplyWindowFlags();
}

TForm::~TForm() {
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  // Takes off the controls that are placed here but owned elsewhere; otherwise Qt would delete
  // their widgets together with the window. The loop walks a copy, because SetParent(nullptr)
  // erases the control from FControls.
  for (TControl* control : std::vector<TControl*>(FControls)) control->SetParent(nullptr);
  FWindow.reset();
}

void TForm::AfterConstruction() {
  // An error in the description passes to the caller, and CreateForm then deletes the form. An
  // error in OnCreate is shown instead and the form stays. OnCreate runs second, so its handler
  // finds the described properties already set.
  if (const StringView description = FormDescription(); !description.empty()) ReadForm(*this, description);
  GuardEvent([this] { FOnCreate(this); });
}

void TForm::Loaded() { UpdateTabOrder(); }

void TForm::Show() {
  SetVisible(true);
  FWindow->raise();
  FWindow->activateWindow();
}

void TForm::Hide() { SetVisible(false); }

// Leads to closeEvent, so the close handlers are asked just as they are for the title bar's close
// button.
void TForm::Close() { FWindow->close(); }

// Asks in two steps: OnCloseQuery may refuse, and only then does OnClose choose the action,
// starting from caHide. The result tells closeEvent whether to accept the event.
bool TForm::CloseQuery() {
  Boolean canClose = true;
  FOnCloseQuery(this, canClose);
  if (!canClose) return false;
  TCloseAction action = caHide;
  FOnClose(this, action);
  switch (action) {
  case caNone:
    return false;
  case caMinimize:
    // The window stays open in minimized form, so the close itself is refused.
    FWindow->showMinimized();
    return false;
  case caFree: {
    // The form cannot be deleted here, as its window is still inside closeEvent; a zero timer does
    // it once the event loop runs again. The timer carries the object number rather than a
    // pointer, so the form is looked up afresh and not through an address that may have gone stale
    // meanwhile.
    const int32_t number = ObjectNumber();
    QTimer::singleShot(0, qApp, [number] { delete ObjectAs<TForm>(TObject::FindObject(number)); });
    return true;
  }
  // For caHide there is nothing left to do: Qt hides a window whose close event is accepted.
  default:
    return true;
  }
}

// TControl::SetParent calls this after it has moved the widget into the window, and returns early
// for an unchanged parent, so it does not enter a control twice.
void TForm::InsertControl(TControl* AControl) {
  FControls.push_back(AControl);
  UpdateTabOrder();
}

void TForm::RemoveControl(TControl* AControl) noexcept {
  std::erase(FControls, AControl);
  // Drops the remembered control as well, or ActiveControl could return one that is already
  // destroyed.
  if (FActiveControl == AControl) FActiveControl = nullptr;
}

// Lists the controls Tab can reach, in focus order. Negative orders sort last and equal ones keep
// the order of placement: orders 2, -1, 0, 2 come out as 0, 2, 2, -1.
std::vector<TControl*> TForm::TabChain() const {
  std::vector<TControl*> chain;
  for (TControl* c : FControls)
    if (c->Widget() && (c->Widget()->focusPolicy() & Qt::TabFocus)) chain.push_back(c);
  auto key = [](const TControl* c) { return c->TabOrder() < 0 ? std::numeric_limits<int32_t>::max() : c->TabOrder(); };
  std::stable_sort(chain.begin(), chain.end(), [&](const TControl* a, const TControl* b) { return key(a) < key(b); });
  return chain;
}

void TForm::UpdateTabOrder() {
  const std::vector<TControl*> chain = TabChain();
  // Qt links one pair at a time, so the pairs go front to back: A, B, C is linked as A-B, then
  // B-C. With fewer than two controls nothing happens.
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
}

TControl* TForm::ActiveControl() const {
  // The live focus wins over the remembered control. The focus may sit in a child widget inside a
  // control, so ancestors count too.
  if (const QWidget* focus = FWindow->focusWidget())
    for (TControl* c : FControls)
      if (c->Widget() && (c->Widget() == focus || c->Widget()->isAncestorOf(focus))) return c;
  return FActiveControl;
}

void TForm::SetActiveControl(TControl* AValue) {
  // Keeps FActiveControl to controls of this form, which is what lets RemoveControl clear it in
  // time.
  if (AValue && AValue->Parent() != this)
    throw Exception(u"The control " + AValue->Name() + u" is not placed on the form " + Name());
  FActiveControl = AValue;
  if (AValue) AValue->SetFocus();
  else if (QWidget* focus = FWindow->focusWidget()) focus->clearFocus();
}

bool TForm::Resizable() const noexcept { return FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin; }

void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  const bool tool = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
  if (tool) flags = Qt::Tool;
  if (FBorderStyle == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // CustomizeWindowHint turns off Qt's default title bar buttons, so only those added below
    // appear.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (FBorderIcons.Contains(biSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (FBorderIcons.Contains(biMinimize) && !tool) flags |= Qt::WindowMinimizeButtonHint;
    // A maximize button needs a resizable border, in line with SetWindowState, which refuses to
    // maximize a window of fixed size.
    if (FBorderIcons.Contains(biMaximize) && !tool && Resizable()) flags |= Qt::WindowMaximizeButtonHint;
    if (FBorderIcons.Contains(biHelp)) flags |= Qt::WindowContextHelpButtonHint;
  }
  // Qt hides a visible window when its flags change, so the state is noted first and the window
  // shown again.
  const bool visible = FWindow->isVisible();
  FWindow->setWindowFlags(flags);
  if (visible) FWindow->show();
}

// Takes 64-bit sizes so that the frame subtraction in SetWidth and SetHeight cannot overflow, and
// clamps before narrowing: a width of -2147483648 less a frame of 16 arrives as -2147483664 and
// becomes 1.
void TForm::ApplyClientSize(int64_t AWidth, int64_t AHeight) {
  const int width = static_cast<int>(std::clamp<int64_t>(AWidth, 1, MaxClientExtent));
  const int height = static_cast<int>(std::clamp<int64_t>(AHeight, 1, MaxClientExtent));
  if (Resizable()) {
    // Lifts the limits an earlier setFixedSize left behind; with them in place the resize would
    // have no effect.
    FWindow->setMinimumSize(0, 0);
    FWindow->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FWindow->resize(width, height);
  } else {
    FWindow->setFixedSize(width, height);
  }
}

void TForm::ApplyBackground() {
  // A solid fill takes precedence over Color. An invalid result means no colour of the form's own:
  // the application's window colour goes back into the palette and the automatic fill is turned
  // off, which undoes an earlier colour.
  const QColor color = FFill->Kind() == bkSolid ? AlphaColorToQColor(FFill->Color()) : RgbColor(FColor);
  QPalette palette = FWindow->palette();
  palette.setColor(QPalette::Window,
                   color.isValid() ? color : QApplication::palette(FWindow.get()).color(QPalette::Window));
  FWindow->setPalette(palette);
  FWindow->setAutoFillBackground(color.isValid());
}

void TForm::ApplyPadding() {
  FWindow->setContentsMargins(PaddingMargin(FPadding->Left()), PaddingMargin(FPadding->Top()),
                              PaddingMargin(FPadding->Right()), PaddingMargin(FPadding->Bottom()));
}

void TForm::ApplyPosition() {
  QScreen* screen = FWindow->screen() ? FWindow->screen() : QGuiApplication::primaryScreen();
  QRect area;
  // Gives an empty rectangle for a missing or hidden form, which leads to the fallback to the
  // screen below.
  auto formArea = [](const TForm* form) { return form && form->Visible() ? form->FWindow->frameGeometry() : QRect(); };
  switch (FPosition) {
  case poScreenCenter:
    area = screen ? screen->availableGeometry() : QRect();
    break;
  case poDesktopCenter:
    area = screen ? screen->availableVirtualGeometry() : QRect();
    break;
  case poMainFormCenter:
    // The main form cannot be centred on itself, so it goes to the screen centre.
    area = Application.MainForm() != this ? formArea(Application.MainForm()) : QRect();
    break;
  case poOwnerFormCenter:
    area = formArea(ObjectAs<TForm>(Owner()));
    break;
  default:
    return;
  }
  if (area.isEmpty() && screen) area = screen->availableGeometry();
  if (area.isEmpty()) return;
  const QSize size = FWindow->frameGeometry().size();
  // On an area of 1920 by 1040 at 0,0 the centre is 959,519, so a frame of 800 by 600 moves to
  // 559,219.
  FWindow->move(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
}

void TForm::ApplyHint() { FWindow->setToolTip(FShowHint ? ToQString(FHint) : QString()); }

void TForm::SetBorderIcons(TBorderIcons AValue) {
  FBorderIcons = AValue;
  ApplyWindowFlags();
}

void TForm::SetBorderStyle(TFormBorderStyle AValue) {
  FBorderStyle = AValue;
  ApplyWindowFlags();
  // Sets the same size again under the new style, which switches between a fixed and a free size;
  // FBorderStyle must already hold the new value, as Resizable reads it.
  ApplyClientSize(FWindow->width(), FWindow->height());
}

String TForm::Caption() const { return FromQString(FWindow->windowTitle()); }
void TForm::SetCaption(const String& AValue) { FWindow->setWindowTitle(ToQString(AValue)); }

int32_t TForm::ClientWidth() const { return FWindow->width(); }
void TForm::SetClientWidth(int32_t AValue) { ApplyClientSize(AValue, FWindow->height()); }
int32_t TForm::ClientHeight() const { return FWindow->height(); }
void TForm::SetClientHeight(int32_t AValue) { ApplyClientSize(FWindow->width(), AValue); }

int32_t TForm::Width() const { return FWindow->frameGeometry().width(); }
void TForm::SetWidth(int32_t AValue) {
  // Width counts the frame, the client size does not: with a frame 816 wide around a client area
  // of 800, a width of 500 gives a client width of 484.
  ApplyClientSize(int64_t{AValue} - (FWindow->frameGeometry().width() - FWindow->width()), FWindow->height());
}
int32_t TForm::Height() const { return FWindow->frameGeometry().height(); }
void TForm::SetHeight(int32_t AValue) {
  ApplyClientSize(FWindow->width(), int64_t{AValue} - (FWindow->frameGeometry().height() - FWindow->height()));
}

int32_t TForm::Left() const { return FWindow->x(); }
void TForm::SetLeft(int32_t AValue) { FWindow->move(ClampPosition(AValue), FWindow->y()); }
int32_t TForm::Top() const { return FWindow->y(); }
void TForm::SetTop(int32_t AValue) { FWindow->move(FWindow->x(), ClampPosition(AValue)); }

void TForm::SetColor(TColor AValue) {
  FColor = AValue;
  ApplyBackground();
}

void TForm::SetCursor(TCursor AValue) {
  FCursor = AValue;
  if (auto shape = ToQtCursorShape(AValue)) FWindow->setCursor(*shape);
  else FWindow->unsetCursor();
}

void TForm::SetHint(const String& AValue) {
  FHint = AValue;
  ApplyHint();
}

void TForm::SetShowHint(bool AValue) {
  FShowHint = AValue;
  ApplyHint();
}

void TForm::SetPosition(TFormPosition AValue) {
  FPosition = AValue;
  // A hidden window is left where it is, since SetVisible positions it when it is shown.
  if (Visible()) ApplyPosition();
}

bool TForm::Visible() const { return FWindow->isVisible(); }

void TForm::SetVisible(bool AValue) {
  if (!AValue) {
    FWindow->hide();
    return;
  }
  // Showing a visible form again neither moves it nor changes its focus.
  if (FWindow->isVisible()) return;
  // Chosen before the window appears: the active control if there is one, else the first in the
  // tab order.
  TControl* focus = ActiveControl();
  if (!focus) {
    const std::vector<TControl*> chain = TabChain();
    if (!chain.empty()) focus = chain.front();
  }
  ApplyPosition();
  FWindow->show();
  if (focus) focus->SetFocus();
}

TWindowState TForm::WindowState() const {
  const Qt::WindowStates state = FWindow->windowState();
  // Tested first, because a maximized window that was then minimized carries both flags.
  if (state & Qt::WindowMinimized) return wsMinimized;
  if (state & Qt::WindowMaximized) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState AValue) {
  if (AValue == wsMaximized && !Resizable()) throw Exception(u"A window whose size is fixed cannot be maximized");
  FWindow->setWindowState(AValue == wsMinimized   ? Qt::WindowMinimized
                          : AValue == wsMaximized ? Qt::WindowMaximized
                                                  : Qt::WindowNoState);
}

// Fill, FormFactor and Padding have no setter: the form owns these objects and they are changed in
// place. Changes to Fill and Padding reach the window through the OnChange callbacks set in the
// constructor.
PLATFORM_PUBLISH(TForm,
  .Property<&TForm::ActiveControl, &TForm::SetActiveControl>(u"ActiveControl").Category(u"Behaviour")
      .Description(u"The control that has the focus when the window is shown.")
  .Property<&TForm::BorderIcons, &TForm::SetBorderIcons>(u"BorderIcons").Category(u"Appearance")
  .Property<&TForm::BorderStyle, &TForm::SetBorderStyle>(u"BorderStyle").Category(u"Appearance")
  .Property<&TForm::Caption, &TForm::SetCaption>(u"Caption").Category(u"Appearance")
      .Description(u"The text in the window's title bar.")
  .Property<&TForm::ClientHeight, &TForm::SetClientHeight>(u"ClientHeight").Category(u"Layout")
  .Property<&TForm::ClientWidth, &TForm::SetClientWidth>(u"ClientWidth").Category(u"Layout")
  .Property<&TForm::Color, &TForm::SetColor>(u"Color").Category(u"Appearance")
  .Property<&TForm::Cursor, &TForm::SetCursor>(u"Cursor").Default(0).Category(u"Appearance")
      .Description(u"The mouse pointer shown over the window.")
  .Property<&TForm::Fill>(u"Fill").Category(u"Appearance")
  .Property<&TForm::FormFactor>(u"FormFactor").Category(u"Layout")
  .Property<&TForm::Height, &TForm::SetHeight>(u"Height").Category(u"Layout")
  .Property<&TForm::Hint, &TForm::SetHint>(u"Hint").Category(u"Behaviour")
  .Property<&TForm::Left, &TForm::SetLeft>(u"Left").Category(u"Layout")
  .Property<&TForm::ModalResult, &TForm::SetModalResult>(u"ModalResult").Default(0).Category(u"Behaviour")
  .Property<&TForm::Padding>(u"Padding").Category(u"Layout")
  .Property<&TForm::Position, &TForm::SetPosition>(u"Position").Category(u"Layout")
      .Description(u"Where the window appears when it is first shown.")
  .Property<&TForm::ShowHint, &TForm::SetShowHint>(u"ShowHint").Default(0).Category(u"Behaviour")
  .Property<&TForm::Top, &TForm::SetTop>(u"Top").Category(u"Layout")
  .Property<&TForm::Visible, &TForm::SetVisible>(u"Visible").Default(0).Category(u"Behaviour")
  .Property<&TForm::Width, &TForm::SetWidth>(u"Width").Category(u"Layout")
  .Property<&TForm::WindowState, &TForm::SetWindowState>(u"WindowState").Default(0).Category(u"Layout")
  .Property<&TForm::OnClose, &TForm::SetOnClose>(u"OnClose").Category(u"Events")
  .Property<&TForm::OnCloseQuery, &TForm::SetOnCloseQuery>(u"OnCloseQuery").Category(u"Events")
  .Property<&TForm::OnCreate, &TForm::SetOnCreate>(u"OnCreate").Category(u"Events")
  .Property<&TForm::OnResize, &TForm::SetOnResize>(u"OnResize").Category(u"Events")
  .Property<&TForm::OnShow, &TForm::SetOnShow>(u"OnShow").Category(u"Events"))

} // namespace platform::ui
