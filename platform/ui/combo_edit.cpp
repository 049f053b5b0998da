/*
 * Puts a combo box with free text entry over an editable QComboBox. The widget itself holds the
 * text, the items and the selection; TComboItems stores only a reference to its owner and reaches
 * the list through it. Adding and clearing items run inside KeepingText, because Qt may move the
 * selection and rewrite the text when the list changes. Once the widget is gone, the text reads as
 * empty, the counts as 0 and the index as -1.
 */
#include "platform/ui/combo_edit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "platform/qt/qt_widgets.h"
#include "platform/rtti/registration.h"
#include "platform/text/numbers.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/qt_convert.h"

namespace platform::ui {
namespace {

// Draws the drop-down items with the combo edit's item height.
class TItemHeightDelegate : public QStyledItemDelegate {
public:
  // Keeps a reference to the height rather than a copy, so a height set later counts at the next
  // layout without a new delegate.
  TItemHeightDelegate(const int32_t& height, QObject* parent) : QStyledItemDelegate(parent), FHeight(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (FHeight > 0) size.setHeight(FHeight);
    return size;
  }

private:
  const int32_t& FHeight;
};

} // namespace

int32_t TComboItems::Count() const { return FOwner.ComboBox() ? FOwner.ComboBox()->count() : 0; }

String TComboItems::Get(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw ERangeError(u"List index out of bounds");
  return FromQString(FOwner.ComboBox()->itemText(AIndex));
}

int32_t TComboItems::Add(const String& AText) {
  if (!FOwner.ComboBox()) return -1;
  FOwner.KeepingText([&] { FOwner.ComboBox()->addItem(ToQString(AText)); });
  return Count() - 1;
}

void TComboItems::Clear() {
  if (FOwner.ComboBox()) FOwner.KeepingText([&] { FOwner.ComboBox()->clear(); });
}

TComboEdit::TComboEdit(TComponent* AOwner)
    : TControl(AOwner, new QComboBox), FItems(std::make_unique<TComboItems>(*this)) {
  QComboBox* combo = ComboBox();
  // Comes first: Qt makes the line edit here, with a completer of its own, and the steps below
  // remove that completer and connect to that line edit.
  combo->setEditable(true);
  // Return would otherwise add the typed text to the list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->setMaxVisibleItems(8); // DropDownCount's declared default, which a description leaves out
  combo->setItemDelegate(new TItemHeightDelegate(FItemHeight, combo));
  combo->setCurrentIndex(-1);
  qt::ChooseItemSelectedWhileClosed(*combo);
  QObject::connect(combo->lineEdit(), &QLineEdit::returnPressed, combo, [this] {
    GuardEvent([this] {
      if (FKillFocusByReturn) ComboBox()->clearFocus();
    });
  });
}

TComboEdit::~TComboEdit() = default;

QComboBox* TComboEdit::ComboBox() const { return static_cast<QComboBox*>(Widget()); }

// Text and index are read before the change, and the text is put back last, since moving the index
// rewrites it. With abc typed over an empty list, adding x makes Qt select item 0 and show x; the
// saved index is -1, so the selection returns to -1 and then abc comes back.
template <class F>
void TComboEdit::KeepingText(F&& change) {
  QComboBox* combo = ComboBox();
  const QString text = combo->currentText();
  const int index = combo->currentIndex();
  change();
  if (index < 0 || index >= combo->count() || combo->currentIndex() != index) combo->setCurrentIndex(-1);
  if (combo->currentText() != text) combo->setEditText(text);
}

String TComboEdit::Text() const { return ComboBox() ? FromQString(ComboBox()->currentText()) : String(); }

void TComboEdit::SetText(const String& AValue) {
  if (ComboBox()) ComboBox()->setEditText(ToQString(AValue));
}

void TComboEdit::SetItems(TStrings* AValue) {
  if (AValue) FItems->Assign(AValue);
  else FItems->Clear();
}

int32_t TComboEdit::ItemIndex() const { return ComboBox() ? ComboBox()->currentIndex() : -1; }

void TComboEdit::SetItemIndex(int32_t AValue) {
  // Tested even without a widget: Count is 0 then, and only -1 passes.
  if (AValue < -1 || AValue >= FItems->Count())
    throw ERangeError(u"Item index " + IntToStr(AValue) + u" is out of bounds");
  if (!ComboBox()) return;
  // Qt empties the edit text when the index becomes -1, hence KeepingText.
  if (AValue == -1) KeepingText([&] { ComboBox()->setCurrentIndex(-1); });
  else ComboBox()->setCurrentIndex(AValue);
}

void TComboEdit::SetItemHeight(int32_t AValue) {
  if (AValue < 0) throw Exception(u"ItemHeight cannot be negative");
  FItemHeight = AValue;
  // Makes the view ask the delegate for the item sizes again.
  if (ComboBox()) ComboBox()->view()->doItemsLayout();
}

int32_t TComboEdit::DropDownCount() const { return ComboBox() ? ComboBox()->maxVisibleItems() : 0; }

void TComboEdit::SetDropDownCount(int32_t AValue) {
  if (AValue < 1) throw Exception(u"DropDownCount must be at least 1");
  if (ComboBox()) ComboBox()->setMaxVisibleItems(AValue);
}

// A description leaves out a property at its default, so the declared defaults must match what the
// constructor sets up: -1, 0, 8 and 0.
PLATFORM_PUBLISH(TComboItems)
PLATFORM_PUBLISH(TComboEdit,
  .Property<&TComboEdit::Text, &TComboEdit::SetText>(u"Text").Category(u"Appearance")
  .Property<&TComboEdit::Items, &TComboEdit::SetItems>(u"Items").Category(u"Appearance")
  .Property<&TComboEdit::ItemIndex, &TComboEdit::SetItemIndex>(u"ItemIndex").Default(-1).Category(u"Appearance")
  .Property<&TComboEdit::ItemHeight, &TComboEdit::SetItemHeight>(u"ItemHeight").Default(0).Category(u"Appearance")
  .Property<&TComboEdit::DropDownCount, &TComboEdit::SetDropDownCount>(u"DropDownCount").Default(8)
      .Category(u"Behaviour")
  .Property<&TComboEdit::KillFocusByReturn, &TComboEdit::SetKillFocusByReturn>(u"KillFocusByReturn").Default(0)
      .Category(u"Behaviour"))

} // namespace platform::ui
