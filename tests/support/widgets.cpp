/*
 * Publishes the widget classes and supplies their two deliberate failures, a refused value and a
 * refused construction.
 */
#include "support/widgets.h"

#include "platform/text/exception.h"

namespace fixtures {

using namespace platform;

void TWidget::SetLeft(int32_t Value) {
  // Throwing before the assignment leaves the old FLeft in place.
  if (Value == 13) throw Exception(u"Left may not be 13");
  FLeft = Value;
}

// TWidget's constructor has already raised Live here; only the destructor lowers it.
void TFaultyWidget::AfterConstruction() { throw Exception(u"cannot be made"); }

// Left goes through its setter, so property writes of 13 raise too.
PLATFORM_PUBLISH(TSize,
  .Property<&TSize::FWidth>(u"Width")
  .Property<&TSize::FScale>(u"Scale")
  .Property<&TSize::FEdges>(u"Edges"))
PLATFORM_PUBLISH(TWidget,
  .Property<&TWidget::FCaption>(u"Caption")
  .Property<&TWidget::GetLeft, &TWidget::SetLeft>(u"Left")
  .Property<&TWidget::FHotKey>(u"HotKey")
  .Property<&TWidget::FBuddy>(u"Buddy")
  .Property<&TWidget::FOnClick>(u"OnClick")
  .Property<&TWidget::FOnQuery>(u"OnQuery")
  .Property<&TWidget::FSize>(u"Size"))
PLATFORM_PUBLISH(TOtherWidget)
PLATFORM_PUBLISH(TFaultyWidget)

} // namespace fixtures
