/*
 * Puts single controls on a bare form and checks that values set through published properties or
 * methods arrive in the Qt widget behind them, and that changes made in the widget read back. The
 * Controls fixture makes a form before a test and deletes it afterwards; Make puts a control on it
 * and Set writes an ordinal property by name. ComboEdit adds one combo on that form, so its SetUp
 * has to run the base SetUp first.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/rtti/type_service.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_edit.h"
#include "platform/ui/std_controls.h"
#include "support/string_printer.h"

namespace controlstest {

using namespace platform;
using namespace platform::ui;

class Controls : public ::testing::Test {
protected:
  void SetUp() override { Window = NewComponent<TForm>(&Application); }
  void TearDown() override { delete Window; }

  // The form is both owner (constructor argument) and parent (SetParent), so the tests leave
  // deleting the control to the form.
  template <class T>
  T* Make() {
    auto* control = NewComponent<T>(Window);
    control->SetParent(Window);
    return control;
  }
  // Booleans go in as 0 or 1 and sets as their bits, because SetOrdProp takes one 32-bit number.
  // The name must be a published property, as the lookup result is passed on unchecked.
  static void Set(TObject* object, StringView name, int32_t value) {
    SetOrdProp(object, GetPropInfo(object, name), value);
  }

  TForm* Window = nullptr;
};

TEST_F(Controls, CommonProperties_WriteThroughToTheWidget) {
  auto* edit = Make<TEdit>();
  QWidget* w = edit->Widget();
  EXPECT_EQ(w->parentWidget(), Window->Window());
  Set(edit, u"Left", 16);
  Set(edit, u"Top", 24);
  Set(edit, u"Width", 241);
  Set(edit, u"Height", 22);
  EXPECT_EQ(w->geometry(), QRect(16, 24, 241, 22));
  EXPECT_EQ(GetOrdProp(edit, GetPropInfo(edit, u"Width")), 241);
  Set(edit, u"Enabled", 0);
  EXPECT_FALSE(w->isEnabled());
  Set(edit, u"Visible", 0);
  // The form is not shown here, so isVisible() would be false whatever the property says;
  // isHidden() reports the widget's own state.
  EXPECT_TRUE(w->isHidden());
  Set(edit, u"Visible", 1);
  EXPECT_FALSE(w->isHidden());
  Set(edit, u"Cursor", -3);
  EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
  SetStrProp(edit, GetPropInfo(edit, u"Hint"), u"help");
  Set(edit, u"ShowHint", 1);
  EXPECT_EQ(w->toolTip(), QString("help"));
  TObject* touch = GetObjectProp(edit, GetPropInfo(edit, u"Touch"));
  Set(touch, u"InteractiveGestures", static_cast<int32_t>(TInteractiveGestures{igLongTap}.Bits()));
  EXPECT_EQ(edit->Touch()->InteractiveGestures(), TInteractiveGestures{igLongTap});
}

TEST_F(Controls, Texts_WriteThroughAndReadBackFromTheWidget) {
  auto* label = Make<TLabel>();
  auto* edit = Make<TEdit>();
  auto* button = Make<TButton>();
  auto* combo = Make<TComboEdit>();
  // The text looks like markup so that a label left to detect rich text would be caught: the tags
  // have to stay literal characters. The last letter checks the way from UTF-16 to QString.
  for (TControl* control : std::initializer_list<TControl*>{label, edit, button, combo})
    SetStrProp(control, GetPropInfo(control, u"Text"), u"<b>x</b> \u00e9");
  const QString expected = QString::fromUtf8("<b>x</b> \xc3\xa9");
  EXPECT_EQ(static_cast<QLabel*>(label->Widget())->text(), expected);
  EXPECT_EQ(static_cast<QLabel*>(label->Widget())->textFormat(), Qt::PlainText);
  EXPECT_EQ(edit->LineEdit()->text(), expected);
  EXPECT_EQ(button->Button()->text(), expected);
  EXPECT_EQ(combo->ComboBox()->currentText(), expected);
  edit->LineEdit()->setText("typed");
  EXPECT_EQ(edit->Text(), u"typed");
  EXPECT_EQ(label->Widget()->focusPolicy(), Qt::NoFocus);
}

TEST_F(Controls, Button_ClickRunsOnClick) {
  auto* button = Make<TButton>();
  struct TTarget : TComponent {
    using TComponent::TComponent;
  };
  int clicks = 0;
  QObject::connect(button->Button(), &QPushButton::clicked, [&] { ++clicks; });
  button->Button()->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->Button()->autoDefault());
  Set(button, u"Default", 1);
  EXPECT_TRUE(button->Button()->isDefault());
}

TEST_F(Controls, EditReturn_KeepsTheFocusUnlessKillFocusByReturn) {
  auto* edit = Make<TEdit>();
  // A second edit gives the window another control that can take the focus.
  Make<TEdit>();
  Window->Show();
  edit->SetFocus();
  QTest::keyClick(edit->LineEdit(), Qt::Key_Return);
  EXPECT_TRUE(edit->IsFocused());
  edit->SetKillFocusByReturn(true);
  QTest::keyClick(edit->LineEdit(), Qt::Key_Return);
  EXPECT_FALSE(edit->IsFocused());
}

class ComboEdit : public Controls {
protected:
  void SetUp() override {
    Controls::SetUp();
    Combo = Make<TComboEdit>();
  }
  TComboEdit* Combo = nullptr;
};

TEST_F(ComboEdit, Items_WriteThroughUnsortedAndLeaveTheText) {
  Combo->SetText(u"typed");
  // Neither a case-sensitive sort (C, a, b) nor a case-insensitive one (a, b, C) gives this order,
  // so b, a, C proves that the items are not sorted.
  for (const char16_t* item : {u"b", u"a", u"C"}) Combo->Items()->Add(item);
  QComboBox* box = Combo->ComboBox();
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(0), QString("b"));
  EXPECT_EQ(box->itemText(1), QString("a"));
  EXPECT_EQ(box->itemText(2), QString("C"));
  EXPECT_EQ(Combo->Items()->Get(1), u"a");
  EXPECT_EQ(Combo->Text(), u"typed");
  // A QComboBox selects its first item when an empty box is filled, which would replace the typed
  // text; the index has to stay at -1 instead.
  EXPECT_EQ(Combo->ItemIndex(), -1);
  EXPECT_THROW(Combo->Items()->Get(3), ERangeError);

  Combo->Items()->Clear();
  EXPECT_EQ(box->count(), 0);
  EXPECT_EQ(Combo->Text(), u"typed");
}

TEST_F(ComboEdit, AnItemPickedThroughAccessibilityIsChosen) {
  for (const char16_t* item : {u"b", u"a", u"C"}) Combo->Items()->Add(item);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Combo->ComboBox()->view());
  ASSERT_TRUE(list && list->tableInterface());
  // Selects in the drop-down's view without opening it, as an assistive tool can; the combo has to
  // take row 1 over as its item and text.
  ASSERT_TRUE(list->tableInterface()->selectRow(1));
  EXPECT_EQ(Combo->ItemIndex(), 1);
  EXPECT_EQ(Combo->Text(), u"a");
}

TEST_F(ComboEdit, ItemIndex_SelectsAnItemAndRefusesOutOfRange) {
  Combo->Items()->Add(u"one");
  Combo->Items()->Add(u"two");
  Set(Combo, u"ItemIndex", 1);
  EXPECT_EQ(Combo->Text(), u"two");
  Combo->SetText(u"edited");
  // Index -1 means no item and leaves the edited text alone. With two items the valid range is -1
  // to 1, so 2 and -2 are the nearest refused values.
  Combo->SetItemIndex(-1);
  EXPECT_EQ(Combo->ItemIndex(), -1);
  EXPECT_EQ(Combo->Text(), u"edited");
  EXPECT_THROW(Combo->SetItemIndex(2), ERangeError);
  EXPECT_THROW(Combo->SetItemIndex(-2), ERangeError);
}

TEST_F(ComboEdit, ItemHeight_SizesTheDropDownItems) {
  Combo->Items()->Add(u"one");
  Set(Combo, u"ItemHeight", 19);
  QAbstractItemView* view = Combo->ComboBox()->view();
  const QModelIndex index = view->model()->index(0, 0);
  QStyleOptionViewItem option;
  option.initFrom(view);
  EXPECT_EQ(view->itemDelegate()->sizeHint(option, index).height(), 19);
}

TEST_F(ComboEdit, ReturnAddsNoItemAndTextIsKeptAsTyped) {
  Window->Show();
  Combo->SetFocus();
  // The item matches the typed text except for case, so completion could turn "crarr" into
  // "crArrow", and an editable QComboBox by default inserts the typed text as a new item on
  // Return.
  Combo->Items()->Add(u"crArrow");
  QLineEdit* line = Combo->ComboBox()->lineEdit();
  line->clear();
  QTest::keyClicks(line, "crarr");
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_EQ(Combo->Items()->Count(), 1);
  EXPECT_EQ(Combo->Text(), u"crarr");
}

TEST_F(ComboEdit, ItemsAssign_ReplacesTheList) {
  // The source list is a local and is gone before TearDown deletes the combo.
  TStringList source;
  source.Add(u"x");
  source.Add(u"y");
  SetObjectProp(Combo, GetPropInfo(Combo, u"Items"), &source);
  EXPECT_EQ(Combo->Items()->ToVector(), (std::vector<String>{u"x", u"y"}));
}

} // namespace controlstest
