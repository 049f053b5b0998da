/*
 * Exercises forms from creation to closing: published properties against the Qt window, limits on
 * extreme values, events, focus, tab order and ownership. The Form fixture uses a bare TForm and
 * reaches its properties by name through Set and Prop. TEventForm carries handlers that count
 * calls or answer from its fields, with a description that fails to load; TGoodEventForm inherits
 * the handlers and replaces the description with one that loads. Forms are owned by the global
 * Application, whose component count shows whether a failed creation left anything behind.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCursor>
#include <QScreen>
#include <QWidget>

#include "platform/forms/form_reader.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/type_service.h"
#include "platform/ui/application.h"
#include "platform/ui/std_controls.h"
#include "support/string_printer.h"
#include "ui/message_recorder.h"

namespace formtest {

using namespace platform;
using namespace platform::ui;

// A form with an edit box and handlers that record what happened.
class TEventForm : public TForm {
  PLATFORM_CLASS(TEventForm, TForm)
public:
  using TForm::TForm;
  TEdit* edtOne = nullptr;
  TEdit* edtTwo = nullptr;
  void FormCreate(TObject*) { ++Created; }
  void FormShow(TObject*) { ++Shown; }
  // The two closing handlers answer from fields, so a test steers the next Close by setting
  // MayClose and CloseAction beforehand.
  void FormCloseQuery(TObject*, Boolean& CanClose) { CanClose = MayClose; }
  void FormClose(TObject*, TCloseAction& Action) { Action = CloseAction; }

  int Created = 0;
  int Shown = 0;
  bool MayClose = true;
  TCloseAction CloseAction = caHide;

protected:
  StringView FormDescription() const override {
    return uR"(object frmEvents: TEventForm
  ClientWidth = 200
  ClientHeight = 100
  OnCreate = FormCreate
  OnShow = FormShow
  OnCloseQuery = FormCloseQuery
  OnClose = FormClose
  object edtOne: TEdit
  end
  object edtTwo: TEdit
    ActiveControlTarget = 1
  end
end
)";
  }
};
PLATFORM_PUBLISH(TEventForm,
  .Field<&TEventForm::edtOne>(u"edtOne")
  .Field<&TEventForm::edtTwo>(u"edtTwo")
  .Method<&TEventForm::FormCreate>(u"FormCreate")
  .Method<&TEventForm::FormShow>(u"FormShow")
  .Method<&TEventForm::FormCloseQuery>(u"FormCloseQuery")
  .Method<&TEventForm::FormClose>(u"FormClose"))

class Form : public ::testing::Test {
protected:
  void SetUp() override { Window = NewComponent<TForm>(&Application); }
  void TearDown() override { delete Window; }

  void Set(StringView name, int32_t value) { SetOrdProp(Window, Prop(name), value); }
  // Raises an error that names the property, where a null result would say nothing about which
  // lookup failed.
  PPropInfo Prop(StringView name) {
    PPropInfo p = GetPropInfo(Window, name);
    if (!p) throw Exception(u"no property " + String(name));
    return p;
  }
  // Sharing its name with Qt's namespace does no harm: before "::" the compiler looks only for
  // namespaces, types and templates, so Qt::WindowFlags and the like still resolve.
  QWidget* Qt() const { return Window->Window(); }

  TForm* Window = nullptr;
};

TEST_F(Form, PublishesTheWindowProperties) {
  // Uses GetPropInfo directly because Prop would throw at the first missing name; this way the
  // loop reports all of them.
  for (const char16_t* name :
       {u"Name",         u"Tag",     u"ActiveControl", u"BorderIcons", u"BorderStyle", u"Caption", u"ClientWidth",
        u"ClientHeight", u"Cursor",  u"Fill",          u"FormFactor",  u"Left",        u"Top",     u"Width",
        u"Height",       u"Padding", u"Position",      u"Visible",     u"WindowState", u"Hint",    u"ShowHint",
        u"ModalResult",  u"Color",   u"OnCreate",      u"OnShow",      u"OnResize",    u"OnClose", u"OnCloseQuery"})
    EXPECT_NE(GetPropInfo(Window, name), nullptr) << ToUtf8(name);
  EXPECT_EQ(Prop(u"Cursor")->PropType, TypeInfo<TCursor>());
  EXPECT_EQ(Prop(u"Color")->PropType, TypeInfo<TColor>());
  EXPECT_EQ(Prop(u"ModalResult")->PropType, TypeInfo<TModalResult>());
  EXPECT_EQ(Prop(u"Padding")->PropType->Kind, tkClass);
  EXPECT_EQ(GetPropInfo(TBounds::StaticClass()->ClassInfo(), u"Left")->PropType, TypeInfo<float>());
  // Parameter 0 is the sender, so CanClose is number 1. The pfVar flag marks it as passed by
  // reference, which lets a handler hand its answer back.
  EXPECT_EQ(GetTypeData(TypeInfo<TCloseQueryEvent>())->Params[1].ParamName, u"CanClose");
  EXPECT_TRUE(GetTypeData(TypeInfo<TCloseQueryEvent>())->Params[1].Flags.Contains(pfVar));
}

TEST_F(Form, Window_IsAFrameToAssistiveTools) {
  SetStrProp(Window, Prop(u"Caption"), u"Titled");
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Qt());
  ASSERT_TRUE(window);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Titled");
}

TEST_F(Form, CaptionAndHint_WriteThroughToTheWindow) {
  SetStrProp(Window, Prop(u"Caption"), u"Hello \u00e9");
  EXPECT_EQ(Qt()->windowTitle(), QString::fromUtf8("Hello \xc3\xa9"));
  EXPECT_EQ(GetStrProp(Window, Prop(u"Caption")), u"Hello \u00e9");
  SetStrProp(Window, Prop(u"Hint"), u"tip");
  // A hint alone gives no tooltip; it reaches the window once ShowHint is on.
  EXPECT_TRUE(Qt()->toolTip().isEmpty());
  Set(u"ShowHint", 1);
  EXPECT_EQ(Qt()->toolTip(), QString("tip"));
}

TEST_F(Form, Cursor_SetsTheWindowsShape) {
  Set(u"Cursor", -21);
  EXPECT_TRUE(Qt()->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(Qt()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(GetOrdProp(Window, Prop(u"Cursor")), -21);
  Set(u"Cursor", 0);
  EXPECT_EQ(Qt()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Form, Sizes_WriteThroughAndFollowTheBorderStyle) {
  Set(u"ClientWidth", 300);
  Set(u"ClientHeight", 150);
  EXPECT_EQ(Qt()->size(), QSize(300, 150));
  EXPECT_EQ(Qt()->maximumSize().width(), QWIDGETSIZE_MAX); // sizeable by default
  EXPECT_TRUE(Qt()->windowFlags() & Qt::WindowMaximizeButtonHint);

  Set(u"BorderStyle", bsSingle);
  // A fixed border is expressed in Qt as equal minimum and maximum sizes, here both 300 by 150.
  EXPECT_EQ(Qt()->minimumSize(), QSize(300, 150));
  EXPECT_EQ(Qt()->maximumSize(), QSize(300, 150));
  EXPECT_FALSE(Qt()->windowFlags() & Qt::WindowMaximizeButtonHint);
  // The fixed size binds the user, not the program: setting Width still has to work while the
  // limits are in force.
  Set(u"Width", 320);
  EXPECT_EQ(Window->Width(), 320);

  Set(u"BorderStyle", bsSizeable);
  // Going back to a sizeable border has to lift the limits again, or the window would stay fixed.
  EXPECT_EQ(Qt()->minimumSize(), QSize(0, 0));
  // With the system menu as the one icon left, the close button stays while minimize and maximize
  // go.
  Set(u"BorderIcons", static_cast<int32_t>(TBorderIcons{biSystemMenu}.Bits()));
  EXPECT_FALSE(Qt()->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Qt()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Qt()->windowFlags() & Qt::WindowCloseButtonHint);
  Set(u"BorderStyle", bsNone);
  EXPECT_TRUE(Qt()->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(Form, ExtremeSizes_KeepThePictureOfTheWindowSmall) {
  Set(u"ClientWidth", 32767);
  Set(u"ClientHeight", 2147483647);
  // Client sizes are cut to 8192 in both directions, and the lower end is 1, so neither a negative
  // nor a zero size reaches Qt.
  EXPECT_EQ(Qt()->size(), QSize(8192, 8192));
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would give a wider type.
  Set(u"Width", -2147483647 - 1);
  Set(u"Height", 0);
  EXPECT_EQ(Qt()->size(), QSize(1, 1));
}

TEST_F(Form, PositionAndVisible_ShowTheWindowWhereAsked) {
  Set(u"Left", 10);
  Set(u"Top", 20);
  EXPECT_EQ(Qt()->pos(), QPoint(10, 20));
  Set(u"Visible", 1);
  EXPECT_TRUE(Qt()->isVisible());
  EXPECT_EQ(GetOrdProp(Window, Prop(u"Visible")), 1);
  Set(u"Visible", 0);
  EXPECT_FALSE(Qt()->isVisible());

  Set(u"ClientWidth", 100);
  Set(u"ClientHeight", 50);
  Set(u"Position", poScreenCenter);
  Window->Show();
  const QRect screen = Qt()->screen()->availableGeometry();
  // Halving odd sizes can shift the centre by a pixel, hence the tolerance of 1.
  EXPECT_LE(std::abs(Qt()->frameGeometry().center().x() - screen.center().x()), 1);
}

TEST_F(Form, ColoursAndPadding_WriteThroughToTheWindow) {
  // The form's Color keeps red in its lowest byte, so 0x0000FF is pure red. Fill.Color is laid out
  // the other way round, with alpha on top: 0xFF102030 is opaque with red 0x10, green 0x20 and
  // blue 0x30.
  Set(u"Color", 0x0000FF);
  EXPECT_TRUE(Qt()->autoFillBackground());
  EXPECT_EQ(Qt()->palette().color(QPalette::Window), QColor(255, 0, 0));
  TObject* fill = GetObjectProp(Window, Prop(u"Fill"));
  SetOrdProp(fill, GetPropInfo(fill, u"Color"), static_cast<int32_t>(0xFF102030u));
  // The fill colour counts once Kind is solid, and it then wins over the form's own Color.
  SetOrdProp(fill, GetPropInfo(fill, u"Kind"), bkSolid);
  EXPECT_EQ(Qt()->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
  Set(u"Color", static_cast<int32_t>(0x8000000F)); // a system colour: the platform's default
  // Both sources of a background have to be off before the window stops filling it: the solid fill
  // and the explicit form colour.
  SetOrdProp(fill, GetPropInfo(fill, u"Kind"), bkNone);
  EXPECT_FALSE(Qt()->autoFillBackground());

  TObject* padding = GetObjectProp(Window, Prop(u"Padding"));
  SetFloatProp(padding, GetPropInfo(padding, u"Left"), 4.6L);
  SetFloatProp(padding, GetPropInfo(padding, u"Bottom"), 2);
  // Padding is a float but Qt margins are whole pixels, so 4.6 is rounded to 5. The order is left,
  // top, right, bottom.
  EXPECT_EQ(Qt()->contentsMargins(), QMargins(5, 0, 0, 2));
}

TEST_F(Form, ExtremePadding_IsLimitedToTheLargestExtent) {
  TObject* padding = GetObjectProp(Window, Prop(u"Padding"));
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  // Values that no int can hold have to be limited before the conversion, which is undefined in
  // C++ for out-of-range floats. 3e9 and infinity end at 32767, while -3e9 and NaN end at 0.
  SetFloatProp(padding, GetPropInfo(padding, u"Left"), 3e9L);
  SetFloatProp(padding, GetPropInfo(padding, u"Top"), -3e9L);
  SetFloatProp(padding, GetPropInfo(padding, u"Right"), inf);
  SetFloatProp(padding, GetPropInfo(padding, u"Bottom"), nan);
  EXPECT_EQ(Qt()->contentsMargins(), QMargins(32767, 0, 32767, 0));
}

TEST_F(Form, WindowState_WritesThroughAndRefusesToMaximizeAFixedWindow) {
  Window->Show();
  Set(u"WindowState", wsMinimized);
  EXPECT_TRUE(Qt()->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(Window->WindowState(), wsMinimized);
  Set(u"WindowState", wsNormal);
  Set(u"BorderStyle", bsSingle);
  EXPECT_THROW(Set(u"WindowState", wsMaximized), Exception);
}

class EventForm : public ::testing::Test {
protected:
  // No form is made here; the test calls CreateForm itself so that it can see it fail.
  void SetUp() override {}
  void TearDown() override { delete Window; }
  TEventForm* Window = nullptr;
  MessageRecorder Recorder;
};

TEST_F(EventForm, BadDescription_FailsTheMakingAndFreesTheForm) {
  const int32_t before = Application.ComponentCount();
  try {
    Application.CreateForm(Window);
    FAIL() << "the description names an unknown property";
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Line(), 11);
  }
  // Besides being checked, the null keeps TearDown from deleting a form that is already gone.
  EXPECT_EQ(Window, nullptr);
  EXPECT_EQ(Application.ComponentCount(), before);
}

// A form whose constructor raises while Fail is set.
class TUnmakeableForm : public TForm {
  PLATFORM_CLASS(TUnmakeableForm, TForm)
public:
  explicit TUnmakeableForm(TComponent* AOwner) : TForm(AOwner) {
    // The TForm base is complete at this point, so its destructor runs during unwinding and has to
    // undo what the base constructor did, including the entry with the owner.
    if (Fail) throw Exception(u"cannot be made");
  }
  static inline bool Fail = false;
};
PLATFORM_PUBLISH(TUnmakeableForm)

TEST(CreateForm, ConstructorFailure_LeavesTheReferenceNull) {
  TUnmakeableForm* first = nullptr;
  Application.CreateForm(first);
  // Starts out pointing at a real form, so a null afterwards proves that CreateForm wrote it and
  // did not just leave it unchanged.
  TUnmakeableForm* reference = first;
  const int32_t before = Application.ComponentCount();
  TUnmakeableForm::Fail = true;
  EXPECT_THROW(Application.CreateForm(reference), Exception);
  // The flag is static and outlives the test, so it is reset before the checks.
  TUnmakeableForm::Fail = false;
  EXPECT_EQ(reference, nullptr);
  EXPECT_EQ(Application.ComponentCount(), before);
  delete first;
}

// TEventForm's description without its faulty line.
class TGoodEventForm : public TEventForm {
  PLATFORM_CLASS(TGoodEventForm, TEventForm)
public:
  using TEventForm::TEventForm;

protected:
  // ActiveControl names edtTwo before that object appears, so the reference can be resolved only
  // after the children are read. The tab orders run against the order of creation, which lets the
  // tests tell the two apart.
  StringView FormDescription() const override {
    return uR"(object frmEvents: TGoodEventForm
  ClientWidth = 200
  ClientHeight = 100
  OnCreate = FormCreate
  OnShow = FormShow
  OnCloseQuery = FormCloseQuery
  OnClose = FormClose
  ActiveControl = edtTwo
  object edtOne: TEdit
    TabOrder = 1
  end
  object edtTwo: TEdit
    TabOrder = 0
  end
end
)";
  }
};
PLATFORM_PUBLISH(TGoodEventForm)

class GoodEventForm : public ::testing::Test {
protected:
  void SetUp() override { Window = NewComponent<TGoodEventForm>(&Application); }
  void TearDown() override { delete Window; }
  TGoodEventForm* Window = nullptr;
};

TEST_F(GoodEventForm, Events_RunAtCreateShowAndClose) {
  // Already 1, because SetUp made the form and OnCreate ran as part of that.
  EXPECT_EQ(Window->Created, 1);
  Window->Show();
  EXPECT_EQ(Window->Shown, 1);
  EXPECT_TRUE(Window->Visible());

  // Closing passes two gates. CanClose = false stops it at the first; caNone lets the query pass
  // but leaves the window open at the second; only caHide hides it.
  Window->MayClose = false;
  Window->Close();
  EXPECT_TRUE(Window->Visible());
  Window->MayClose = true;
  Window->CloseAction = caNone;
  Window->Close();
  EXPECT_TRUE(Window->Visible());
  Window->CloseAction = caHide;
  Window->Close();
  EXPECT_FALSE(Window->Visible());
}

TEST_F(GoodEventForm, ActiveControl_FocusesTheControlAndFollowsTheFocus) {
  EXPECT_EQ(Window->ActiveControl(), Window->edtTwo);
  Window->Show();
  // focusWidget() names the window's focus child even when the desktop has not activated the
  // window, so the check does not depend on the window manager.
  EXPECT_EQ(Window->Window()->focusWidget(), Window->edtTwo->Widget());
  Window->SetActiveControl(Window->edtOne);
  EXPECT_EQ(Window->Window()->focusWidget(), Window->edtOne->Widget());
  Window->edtTwo->SetFocus();
  EXPECT_EQ(Window->ActiveControl(), Window->edtTwo);

  // Has neither owner nor parent, so it is not on this form and has to be refused as active
  // control.
  TEdit stranger(nullptr);
  EXPECT_THROW(Window->SetActiveControl(&stranger), Exception);
  // The field is cleared before the delete runs, so it does not dangle while the control is being
  // destroyed.
  delete std::exchange(Window->edtTwo, nullptr);
  EXPECT_EQ(Window->ActiveControl(), Window->edtOne); // the focus moved on from the freed control
}

// The next widget that Tab reaches.
QWidget* NextByTab(QWidget* w) {
  // The chain is a ring that also holds widgets Tab skips, such as the window itself. At least one
  // widget in it must accept Tab, or the loop would not end; if w is the only one, w itself comes
  // back.
  do w = w->nextInFocusChain();
  while (!(w->focusPolicy() & Qt::TabFocus));
  return w;
}

TEST_F(GoodEventForm, TabOrder_ChainsTheControlsAndShowFocusesTheFirst) {
  auto* third = NewComponent<TEdit>(Window);
  third->SetParent(Window);
  third->SetTabOrder(1);
  Window->edtOne->SetTabOrder(2); // edtTwo (0), third (1), edtOne (2)
  EXPECT_EQ(NextByTab(Window->edtTwo->Widget()), third->Widget());
  EXPECT_EQ(NextByTab(third->Widget()), Window->edtOne->Widget());
  EXPECT_EQ(NextByTab(Window->edtOne->Widget()), Window->edtTwo->Widget());

  // With an active control set, Show would keep it; clearing it makes Show choose the first in tab
  // order, which is edtTwo with 0.
  Window->SetActiveControl(nullptr);
  Window->Show();
  EXPECT_EQ(Window->ActiveControl(), Window->edtTwo);
}

TEST_F(GoodEventForm, ControlOwnedElsewhere_SurvivesTheForm) {
  auto* edit = new TEdit(nullptr);
  // Parent and owner are separate: the form shows this edit but does not own it. Qt deletes child
  // widgets along with their parent, so the form has to detach the edit's widget before its own
  // window goes.
  edit->SetParent(Window);
  EXPECT_EQ(edit->Widget()->parentWidget(), Window->Window());
  delete Window;
  // TearDown deletes Window again, which does nothing on null.
  Window = nullptr;
  EXPECT_EQ(edit->Parent(), nullptr);
  EXPECT_EQ(edit->Widget()->parentWidget(), nullptr);
  delete edit;
}

} // namespace formtest
