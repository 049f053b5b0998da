#pragma once
// What the inspector widget's tests share: a component with a read-only property and two
// properties that change together, and helpers that walk a model.

#include <cstdint>
#include <functional>

#include <QAbstractItemModel>
#include <QString>

#include "platform/rtti/registration.h"

namespace viewfixtures {

// A gauge: Width and ClientWidth (always Width - 8) change together; Level has no setter.
class TGauge : public platform::TComponent {
  PLATFORM_CLASS(TGauge, platform::TComponent)
public:
  using TComponent::TComponent;
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t Value) { FWidth = Value; }
  int32_t ClientWidth() const { return FWidth - 8; }
  void SetClientWidth(int32_t Value) { FWidth = Value + 8; }
  int32_t Level() const { return 3; }

  int32_t FWidth = 100;
};

// Calls AVisit for every row of AModel in column 0, parents before their children.
void ForEachRow(const QAbstractItemModel& AModel, const std::function<void(const QModelIndex&)>& AVisit,
                const QModelIndex& AParent = {});
// The dotted paths of every row of AModel, in tree order.
QStringList Paths(const QAbstractItemModel& AModel);

} // namespace viewfixtures
