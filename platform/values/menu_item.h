#pragma once
// TMenuItem: one entry of a menu. Properties of this class are shown but never set from text.

#include "platform/objects/component.h"

namespace platform {

class TMenuItem : public TComponent {
  PLATFORM_CLASS(TMenuItem, TComponent)
public:
  using TComponent::TComponent;

  [[nodiscard]] const String& Text() const noexcept { return FText; }
  void SetText(const String& value) { FText = value; }

private:
  String FText;
};

} // namespace platform
