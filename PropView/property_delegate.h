#pragma once
// TPropertyDelegate: the editors of the Value column. An editable combo box where the item
// offers choices (TPropertyModel::ChoicesRole), a line edit otherwise, or the editor an
// embedding program gave the value's type; Enter commits and Escape cancels.

#include <functional>
#include <unordered_map>

#include <QString>
#include <QStyledItemDelegate>

#include "platform/rtti/type_records.h"

namespace propview {

class TPropertyDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // An editor of the embedding program's own: Create makes the widget, SetText shows a value's
  // text in it, Text gives the text to write (through SetAsString, as any edit).
  struct TEditor {
    std::function<QWidget*(QWidget* AParent)> Create;
    std::function<void(QWidget* AEditor, const QString& AText)> SetText;
    std::function<QString(const QWidget* AEditor)> Text;
  };
  // Edits the values of the type (a property's type information) with AEditor from now on;
  // an editor without Create, SetText or Text gives the type back to the built-in editors.
  void SetEditor(platform::PTypeInfo AType, TEditor AEditor);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
  // The editor given to the type of the value at AIndex, or null.
  const TEditor* EditorOf(const QModelIndex& AIndex) const;

  std::unordered_map<platform::PTypeInfo, TEditor> FEditors;
};

} // namespace propview
