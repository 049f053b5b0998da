/*
 * Stores new values in the published parts of forms and controls and tells the holder about each
 * store. Each setter here writes its field first and calls Changed last, so a holder that reads
 * the part inside its callback sees the new value. Old and new values are not compared, so storing
 * an equal value notifies too. The tables at the end tie these setters and their getters to
 * property names.
 */
#include "platform/ui/form_parts.h"

#include "platform/rtti/registration.h"

namespace platform::ui {

void TBrush::SetColor(uint32_t AValue) {
  FColor = AValue;
  // Only bkNone is replaced; a gradient or bitmap brush keeps its kind and just stores the colour.
  if (FKind == bkNone) FKind = bkSolid;
  Changed();
}
void TBrush::SetKind(TBrushKind AValue) {
  // FColor stays as it is, even for bkNone, so a later bkSolid fills with the colour stored
  // before.
  FKind = AValue;
  Changed();
}

void TFormFactor::SetWidth(int32_t AValue) {
  FWidth = AValue;
  Changed();
}
void TFormFactor::SetHeight(int32_t AValue) {
  FHeight = AValue;
  Changed();
}
void TFormFactor::SetDevices(TDeviceKinds AValue) {
  FDevices = AValue;
  Changed();
}

void TBounds::SetLeft(float AValue) {
  FLeft = AValue;
  Changed();
}
void TBounds::SetTop(float AValue) {
  FTop = AValue;
  Changed();
}
void TBounds::SetRight(float AValue) {
  FRight = AValue;
  Changed();
}
void TBounds::SetBottom(float AValue) {
  FBottom = AValue;
  Changed();
}

void TTouchManager::SetInteractiveGestures(TInteractiveGestures AValue) {
  FInteractiveGestures = AValue;
  Changed();
}

PLATFORM_PUBLISH(TNotifyingPersistent)
PLATFORM_PUBLISH(TBrush,
  .Property<&TBrush::Color, &TBrush::SetColor>(u"Color")
  .Property<&TBrush::Kind, &TBrush::SetKind>(u"Kind"))
PLATFORM_PUBLISH(TFormFactor,
  .Property<&TFormFactor::Width, &TFormFactor::SetWidth>(u"Width")
  .Property<&TFormFactor::Height, &TFormFactor::SetHeight>(u"Height")
  .Property<&TFormFactor::Devices, &TFormFactor::SetDevices>(u"Devices"))
PLATFORM_PUBLISH(TBounds,
  .Property<&TBounds::Left, &TBounds::SetLeft>(u"Left")
  .Property<&TBounds::Top, &TBounds::SetTop>(u"Top")
  .Property<&TBounds::Right, &TBounds::SetRight>(u"Right")
  .Property<&TBounds::Bottom, &TBounds::SetBottom>(u"Bottom"))
PLATFORM_PUBLISH(TTouchManager,
  .Property<&TTouchManager::InteractiveGestures, &TTouchManager::SetInteractiveGestures>(u"InteractiveGestures"))

} // namespace platform::ui
