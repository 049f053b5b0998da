#pragma once
// A guard that replaces the registered menu service for one test.

#include "platform/objects/platform_services.h"
#include "platform/values/menu_service.h"

namespace fixtures {

// Registers AService (none when it is null) as the menu service for the life of the guard,
// then puts back the service that was registered before.
class TMenuServiceScope {
public:
  explicit TMenuServiceScope(platform::TIntfPtr<platform::IMenuService> AService) {
    platform::TPlatformServices& services = platform::TPlatformServices::Current();
    services.GetPlatformService(platform::IMenuService::IID, FSaved);
    services.RemovePlatformService(platform::IMenuService::IID);
    if (AService) services.AddPlatformService(platform::IMenuService::IID, AService);
  }
  ~TMenuServiceScope() {
    platform::TPlatformServices& services = platform::TPlatformServices::Current();
    services.RemovePlatformService(platform::IMenuService::IID);
    if (FSaved) services.AddPlatformService(platform::IMenuService::IID, FSaved);
  }
  TMenuServiceScope(const TMenuServiceScope&) = delete;
  TMenuServiceScope& operator=(const TMenuServiceScope&) = delete;

private:
  platform::IInterfacePtr FSaved;
};

} // namespace fixtures
