#include "PropView/property_delegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "PropView/property_model.h"

namespace propview {

QWidget* TPropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const QStringList choices = index.data(TPropertyModel::ChoicesRole).toStringList();
  if (choices.isEmpty()) {
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAccessibleName(QStringLiteral("value editor"));
    return edit;
  }
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->setFrame(false);
  combo->setMaxVisibleItems(16);
  combo->addItems(choices);
  combo->setAccessibleName(QStringLiteral("value editor"));
  // The combo's line edit takes Enter before the delegate's filter sees it; commit from here.
  connect(combo->lineEdit(), &QLineEdit::returnPressed, this, [this, combo] {
    emit const_cast<TPropertyDelegate*>(this)->commitData(combo);
    emit const_cast<TPropertyDelegate*>(this)->closeEditor(combo, QAbstractItemDelegate::NoHint);
  });
  return combo;
}

void TPropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    combo->setEditText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
    edit->selectAll();
  }
}

void TPropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  QString text;
  if (auto* combo = qobject_cast<QComboBox*>(editor)) text = combo->currentText();
  else if (auto* edit = qobject_cast<QLineEdit*>(editor)) text = edit->text();
  else return;
  // An unchanged text writes nothing, so that closing an editor is no edit.
  if (text == index.data(Qt::EditRole).toString()) return;
  model->setData(index, text, Qt::EditRole);
}

} // namespace propview
