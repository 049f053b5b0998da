/*
 * Keeps services as pairs of GUID and interface in one vector and finds them by a linear search.
 * Adding refuses a GUID that is already present, so a lookup has at most one match and the order
 * of registration does not matter.
 */
#include "platform/objects/platform_services.h"

#include <algorithm>

#include "platform/text/exception.h"
#include "platform/values/menu_service.h"

namespace platform {

TPlatformServices::TPlatformServices() { AddPlatformService(IMenuService::IID, CreateDefaultMenuService()); }

TPlatformServices& TPlatformServices::Current() {
  // A static local is constructed once, even when several threads make the first call together.
  static TPlatformServices services;
  return services;
}

void TPlatformServices::AddPlatformService(const TGUID& iid, IInterfacePtr service) {
  // Both checks come before the vector changes, so a refused service leaves the registry as it
  // was.
  if (!service) throw Exception(u"A platform service cannot be null");
  if (SupportsPlatformService(iid))
    throw Exception(u"The platform service " + iid.ToString() + u" is already registered");
  FServices.emplace_back(iid, std::move(service));
}

void TPlatformServices::RemovePlatformService(const TGUID& iid) {
  std::erase_if(FServices, [&](const auto& entry) { return entry.first == iid; });
}

bool TPlatformServices::GetPlatformService(const TGUID& iid, IInterfacePtr& service) const {
  const auto it =
      std::find_if(FServices.begin(), FServices.end(), [&](const auto& entry) { return entry.first == iid; });
  // A miss assigns an empty pointer, so the caller cannot mistake an earlier service for the
  // result.
  service = it == FServices.end() ? IInterfacePtr() : it->second;
  return static_cast<bool>(service);
}

bool TPlatformServices::SupportsPlatformService(const TGUID& iid) const {
  return std::any_of(FServices.begin(), FServices.end(), [&](const auto& entry) { return entry.first == iid; });
}

} // namespace platform
