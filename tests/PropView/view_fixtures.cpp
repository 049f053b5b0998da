/*
 * Publishes the gauge's properties and walks models depth first, which Paths uses to collect each
 * row's dotted path.
 */
#include "PropView/view_fixtures.h"

#include "PropView/property_model.h"

namespace viewfixtures {

PLATFORM_PUBLISH(TGauge,
  .Property<&TGauge::Width, &TGauge::SetWidth>(u"Width")
  .Property<&TGauge::ClientWidth, &TGauge::SetClientWidth>(u"ClientWidth")
  .Property<&TGauge::Level>(u"Level"))

void ForEachRow(const QAbstractItemModel& AModel, const std::function<void(const QModelIndex&)>& AVisit,
                const QModelIndex& AParent) {
  for (int row = 0; row < AModel.rowCount(AParent); ++row) {
    // Children hang under column 0, so this index is both what is visited and the parent for the
    // next level.
    const QModelIndex index = AModel.index(row, 0, AParent);
    AVisit(index);
    ForEachRow(AModel, AVisit, index);
  }
}

QStringList Paths(const QAbstractItemModel& AModel) {
  QStringList paths;
  ForEachRow(AModel,
             [&](const QModelIndex& index) { paths << index.data(propview::TPropertyModel::PathRole).toString(); });
  return paths;
}

} // namespace viewfixtures
