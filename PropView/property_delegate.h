#pragma once
// TPropertyDelegate: the editors of the Value column. An editable combo box where the item
// offers choices (TPropertyModel::ChoicesRole), a line edit otherwise; Enter commits and
// Escape cancels.

#include <QStyledItemDelegate>

namespace propview {

class TPropertyDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace propview
