#pragma once
// The classes the compile-fail snippets register: every shape of member a registration
// block can name.

#include <cstdint>
#include <utility>

#include "platform/rtti/registration.h"

namespace snippet {

using namespace platform;

class TBox : public TComponent {
  PLATFORM_CLASS(TBox, TComponent)
public:
  using TComponent::TComponent;
  int32_t FWidth = 0;
  TBox* FPartner = nullptr;
  String GetCaption() const { return FCaption; }
  void SetCaption(String value) { FCaption = std::move(value); }
  int32_t GetSide(int32_t index) const { return index; }
  void SetSide(int32_t, int32_t) {}
  int32_t GetHeight() const { return 0; }
  void SetHeight(int32_t) {}
  void SetWide(int64_t) {}
  void Clicked(TObject*) {}

private:
  String FCaption;
};

class TOther : public TPersistent {
  PLATFORM_CLASS(TOther, TPersistent)
public:
  int32_t FDepth = 0;
};

} // namespace snippet
