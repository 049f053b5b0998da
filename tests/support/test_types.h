#pragma once
// Types that several fixture sets share: the border-icon enumeration and its set, the notify
// and close-query event types, and a counted interface with an object that implements it.
// fixtures.cpp registers TCounter; the test-support library holds both.

#include <cstdint>

#include "platform/rtti/registration.h"

namespace fixtures {

PLATFORM_DEFINE_ENUM(TBorderIcon, uint8_t, biSystemMenu, biMinimize, biMaximize, biHelp)
PLATFORM_SET(TBorderIcons, TBorderIcon)

// Method types with one Sender, and with a var parameter after it.
PLATFORM_EVENT(TNotifyEvent, void(platform::TObject* Sender))
PLATFORM_EVENT(TCloseQueryEvent, void(platform::TObject* Sender, bool& CanClose))

// An interface with a GUID whose implementers tell themselves apart by Id.
struct ICounter : virtual platform::IInterface {
  PLATFORM_INTERFACE(ICounter, platform::IInterface, "{6A1F0C2E-3B4D-4E5F-8A9B-0C1D2E3F4A5B}")
  virtual int32_t Id() const = 0;
};

// A reference-counted ICounter; when given ADestroyed, it adds one to *ADestroyed as it dies.
class TCounter : public platform::TInterfacedObject, public ICounter {
  PLATFORM_CLASS(TCounter, platform::TInterfacedObject)
public:
  explicit TCounter(int32_t AId, int32_t* ADestroyed = nullptr) : FId(AId), FDestroyed(ADestroyed) {}
  ~TCounter() override {
    if (FDestroyed) ++*FDestroyed;
  }
  int32_t Id() const override { return FId; }

private:
  int32_t FId;
  int32_t* FDestroyed;
};

} // namespace fixtures
