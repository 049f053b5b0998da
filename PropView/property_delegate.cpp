/*
 * Makes, fills and reads the widgets that edit a value cell in place. A view calls createEditor,
 * then setEditorData with the cell's text, and setModelData when the edit is committed. Each of
 * them asks EditorOf first, so an editor registered for the value's type goes before the built-in
 * combo box and line edit. Type, choices and colour are read from the index through roles, so
 * proxy models in between do no harm.
 */
#include "PropView/property_delegate.h"

#include <QAbstractItemView>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QStyle>

#include "PropView/property_model.h"
#include "platform/qt/qt_widgets.h"
#include "platform/values/colors.h"

namespace propview {

namespace {

// A button in the colour's combo box that opens a colour dialog on the colour shown. The
// colour chosen is written through the model as its text (a name, or $00BBGGRR), whether
// or not the editor is still open: opening the dialog takes the focus from it.
void AddColorDialog(QComboBox& ACombo, const QModelIndex& AIndex, const QColor& AColor) {
  auto* choose = new QAction(QStringLiteral("Choose colour..."), &ACombo);
  choose->setIcon(ACombo.style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  ACombo.lineEdit()->addAction(choose, QLineEdit::TrailingPosition);
  QWidget* window = ACombo.window();
  // The connection and the dialog hang on the window, not on the combo box, which may be gone
  // before a colour is chosen. The persistent index follows its row when rows move and turns
  // invalid on a model reset; the chosen colour is then dropped.
  QObject::connect(choose, &QAction::triggered, window, [window, index = QPersistentModelIndex(AIndex), AColor] {
    auto* dialog = new QColorDialog(AColor.isValid() ? AColor : QColor(Qt::white), window);
    dialog->setObjectName(QStringLiteral("colour dialog"));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QColorDialog::colorSelected, window, [index](const QColor& chosen) {
      if (!index.isValid()) return;
      // Red goes into the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023,
      // which is $000080FF.
      const auto code =
          static_cast<int32_t>(static_cast<uint32_t>(chosen.red()) | static_cast<uint32_t>(chosen.green()) << 8 |
                               static_cast<uint32_t>(chosen.blue()) << 16);
      const QString text = ToQString(platform::ColorToString(platform::TColor(code)));
      const_cast<QAbstractItemModel*>(index.model())->setData(index, text, Qt::EditRole);
    });
    dialog->open();
  });
}

} // namespace

void TPropertyDelegate::SetEditor(platform::PTypeInfo AType, TEditor AEditor) {
  if (AEditor.Create && AEditor.SetText && AEditor.Text) FEditors[AType] = std::move(AEditor);
  else FEditors.erase(AType);
}

const TPropertyDelegate::TEditor* TPropertyDelegate::EditorOf(const QModelIndex& AIndex) const {
  if (FEditors.empty()) return nullptr;
  // An index without the role gives 0, hence a null type, which is not looked up.
  const auto type = reinterpret_cast<platform::PTypeInfo>(AIndex.data(TPropertyModel::TypeInfoRole).value<quintptr>());
  const auto found = type ? FEditors.find(type) : FEditors.end();
  return found == FEditors.end() ? nullptr : &found->second;
}

QWidget* TPropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (const TEditor* own = EditorOf(index)) return own->Create(parent);
  const QStringList choices = index.data(TPropertyModel::ChoicesRole).toStringList();
  if (choices.isEmpty()) {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAccessibleName(QStringLiteral("value editor"));
    return edit;
  }
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  // The default policy would add a typed text to the list on Enter.
  combo->setInsertPolicy(QComboBox::NoInsert);
  // The built-in completer would extend a typed prefix to a listed choice.
  combo->setCompleter(nullptr);
  combo->setFrame(false);
  combo->setMaxVisibleItems(16);
  combo->addItems(choices);
  combo->setAccessibleName(QStringLiteral("value editor"));
  platform::qt::ChooseItemSelectedWhileClosed(*combo);
  if (const QVariant color = index.data(TPropertyModel::ColorRole); color.isValid())
    AddColorDialog(*combo, index, color.value<QColor>());
  // The combo's line edit takes Enter before the delegate's filter sees it; commit from here.
  connect(combo->lineEdit(), &QLineEdit::returnPressed, this, [this, combo] {
    // Commit comes before close, since the commit still reads its text from the combo box.
    emit const_cast<TPropertyDelegate*>(this)->commitData(combo);
    emit const_cast<TPropertyDelegate*>(this)->closeEditor(combo, QAbstractItemDelegate::NoHint);
  });
  return combo;
}

void TPropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  // Asked before the casts, because a registered editor may itself be a combo box or a line edit.
  if (const TEditor* own = EditorOf(index)) {
    own->SetText(editor, text);
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // A text that is not in the list gives index -1, which clears the edit field; the text is
    // therefore set afterwards.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    combo->setEditText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
    edit->selectAll();
  }
}

void TPropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  // While the inspected objects differ, the edit text of the cell is empty, so an editor left
  // untouched writes nothing over them.
  QString text;
  if (const TEditor* own = EditorOf(index)) text = own->Text(editor);
  else if (auto* combo = qobject_cast<QComboBox*>(editor)) text = combo->currentText();
  else if (auto* edit = qobject_cast<QLineEdit*>(editor)) text = edit->text();
  else return;
  // An unchanged text writes nothing, so that closing an editor is no edit.
  if (text == index.data(Qt::EditRole).toString()) return;
  model->setData(index, text, Qt::EditRole);
}

} // namespace propview
