#pragma once
// The registry of platform services, each an interface looked up by its GUID.

#include <utility>
#include <vector>

#include "platform/objects/interface.h"
#include "platform/rtti/type_enums.h"

namespace platform {

class TPlatformServices {
public:
  // The process's services; made on first use with the default menu service registered.
  // Register and remove services while no other thread uses them (at start-up); once
  // registered, they may be looked up from any thread.
  [[nodiscard]] static TPlatformServices& Current();

  TPlatformServices(const TPlatformServices&) = delete;
  TPlatformServices& operator=(const TPlatformServices&) = delete;

  // Registers Service under Iid. Raises Exception for a null service or a GUID that already
  // has one; remove the old one first to replace it.
  void AddPlatformService(const TGUID& iid, IInterfacePtr service);
  // Removes and releases the service of Iid; nothing happens when there is none.
  void RemovePlatformService(const TGUID& iid);
  // The service registered under Iid; false (Service cleared) when there is none.
  bool GetPlatformService(const TGUID& iid, IInterfacePtr& service) const;
  // Whether a service is registered under Iid.
  bool SupportsPlatformService(const TGUID& iid) const;
  // The service registered under I's GUID as I; false (Service cleared) when there is none
  // or it does not implement I.
  template <class I>
  bool SupportsPlatformService(TIntfPtr<I>& service) const {
    IInterfacePtr found;
    GetPlatformService(I::IID, found);
    service = InterfaceCast<I>(found);
    return static_cast<bool>(service);
  }

private:
  TPlatformServices();
  std::vector<std::pair<TGUID, IInterfacePtr>> FServices;
};

} // namespace platform
