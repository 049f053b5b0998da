#pragma once
// A component with custom properties for the text-form tests: Mirror reads and writes the
// published Level through its own property object, Doubled keeps twice Level.

#include <memory>

#include "PropList/property_list.h"
#include "platform/rtti/registration.h"
#include "support/tree_access.h"

namespace texttest {

// A component whose property Mirror is a custom property that reads and writes the
// published Level through its own property object, and Doubled one that keeps twice Level.
class TCustomHost : public platform::TComponent {
  PLATFORM_CLASS(TCustomHost, platform::TComponent)
public:
  using TComponent::TComponent;
  int32_t FLevel = 3;
};

// Registers the custom properties of TCustomHost; the destructor empties the registry.
class TCustomRegistration {
public:
  TCustomRegistration();
  ~TCustomRegistration();
  TCustomRegistration(const TCustomRegistration&) = delete;
  TCustomRegistration& operator=(const TCustomRegistration&) = delete;
};

// The custom host as its own root, with its property tree built (after registration).
struct TCustomWorld {
  TCustomWorld();
  ~TCustomWorld();
  proplist::TProperty& At(platform::StringView Path) const { return fixtures::PropertyAt(*List, Path); }

  std::unique_ptr<TCustomHost> Host;
  std::unique_ptr<proplist::TPropertyList> List;
};

} // namespace texttest
