#pragma once
// Reading and writing interface-valued properties through the accessor records of their
// property information. Internal to the property model.

#include "platform/objects/interface.h"
#include "platform/objects/object.h"
#include "platform/rtti/type_records.h"

namespace proplist::detail {

// The interface the property's read accessor gives, as a counted reference. Raises
// platform::EPropertyError for a missing instance or property information, and for a read
// accessor that has no interface entry point of its kind and index.
platform::IInterfacePtr GetInterfaceProperty(platform::TObject* Instance, platform::PPropInfo PropInfo);
// Stores Value through the property's write accessor (the new reference is counted, the old
// one released). Raises platform::EPropertyError as GetInterfaceProperty does, and for a
// property without a write accessor.
void SetInterfaceProperty(platform::TObject* Instance, platform::PPropInfo PropInfo,
                          const platform::IInterfacePtr& Value);

} // namespace proplist::detail
