#pragma once
// The published sub-objects of forms and controls: the fill, the form factor, the padding and
// the touch settings. Each tells its holder of every change, so that it reaches the widget.

#include <cstdint>
#include <functional>

#include "platform/rtti/type_declarations.h"

namespace platform::ui {

PLATFORM_DEFINE_ENUM(TBrushKind, uint8_t, bkNone, bkSolid, bkGradient, bkBitmap, bkResource)

PLATFORM_DEFINE_ENUM(TDeviceKind, uint8_t, dkDesktop, dkiPhone, dkiPad)
PLATFORM_SET(TDeviceKinds, TDeviceKind)

PLATFORM_DEFINE_ENUM(TInteractiveGesture, uint8_t,
  igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap, igLongTap, igDoubleTap)
PLATFORM_SET(TInteractiveGestures, TInteractiveGesture)

// A base for sub-objects that report changes to their holder.
class TNotifyingPersistent : public TPersistent {
  PLATFORM_CLASS(TNotifyingPersistent, TPersistent)
public:
  // Called after every change; the holder sets it.
  void SetOnChange(std::function<void()> AOnChange) { FOnChange = std::move(AOnChange); }

protected:
  void Changed() const {
    if (FOnChange) FOnChange();
  }

private:
  std::function<void()> FOnChange;
};

// How a surface is filled: the kind and, for a solid fill, the colour (0xAARRGGBB).
class TBrush : public TNotifyingPersistent {
  PLATFORM_CLASS(TBrush, TNotifyingPersistent)
public:
  uint32_t Color() const noexcept { return FColor; }
  // Sets the colour; a brush that drew nothing (bkNone) becomes solid, so that the colour shows.
  void SetColor(uint32_t AValue);
  TBrushKind Kind() const noexcept { return FKind; }
  void SetKind(TBrushKind AValue);

private:
  uint32_t FColor = 0xFFFFFFFF;
  TBrushKind FKind = bkNone;
};

// The size and the kinds of device a form was laid out for.
class TFormFactor : public TNotifyingPersistent {
  PLATFORM_CLASS(TFormFactor, TNotifyingPersistent)
public:
  int32_t Width() const noexcept { return FWidth; }
  void SetWidth(int32_t AValue);
  int32_t Height() const noexcept { return FHeight; }
  void SetHeight(int32_t AValue);
  TDeviceKinds Devices() const noexcept { return FDevices; }
  void SetDevices(TDeviceKinds AValue);

private:
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  TDeviceKinds FDevices;
};

// Four distances from the edges, in logical units.
class TBounds : public TNotifyingPersistent {
  PLATFORM_CLASS(TBounds, TNotifyingPersistent)
public:
  float Left() const noexcept { return FLeft; }
  void SetLeft(float AValue);
  float Top() const noexcept { return FTop; }
  void SetTop(float AValue);
  float Right() const noexcept { return FRight; }
  void SetRight(float AValue);
  float Bottom() const noexcept { return FBottom; }
  void SetBottom(float AValue);

private:
  float FLeft = 0;
  float FTop = 0;
  float FRight = 0;
  float FBottom = 0;
};

// The touch gestures a control reacts to.
class TTouchManager : public TNotifyingPersistent {
  PLATFORM_CLASS(TTouchManager, TNotifyingPersistent)
public:
  TInteractiveGestures InteractiveGestures() const noexcept { return FInteractiveGestures; }
  void SetInteractiveGestures(TInteractiveGestures AValue);

private:
  TInteractiveGestures FInteractiveGestures;
};

} // namespace platform::ui
