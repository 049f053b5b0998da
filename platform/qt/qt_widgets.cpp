/*
 * Carries a list selection over to the combo box while its list is hidden.
 */
#include "platform/qt/qt_widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>

namespace platform::qt {

void ChooseItemSelectedWhileClosed(QComboBox& ACombo) {
  QAbstractItemView* list = ACombo.view();
  // With the combo box as context, Qt drops the connection when it is destroyed, before the
  // captured reference could dangle.
  QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, &ACombo, [&ACombo, list] {
    if (list->isVisible()) return;
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    if (rows.size() == 1 && rows.front().row() != ACombo.currentIndex()) ACombo.setCurrentIndex(rows.front().row());
  });
}

} // namespace platform::qt
