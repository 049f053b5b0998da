// Publishes one property, lets a property interface component build the owner's property
// tree, and prints the property found by name.
#include <iostream>

#include "PropIntf/property_interface.h"
#include "platform/rtti/registration.h"

class TGreeter : public platform::TComponent {
  PLATFORM_CLASS(TGreeter, platform::TComponent)
public:
  using TComponent::TComponent;
  platform::String FGreeting = u"Hello from the installed package";
};

PLATFORM_PUBLISH(TGreeter, .Property<&TGreeter::FGreeting>(u"Greeting"))

int main() {
  TGreeter greeter(nullptr);
  auto* tree = platform::NewComponent<propintf::TPropertyInterface>(&greeter);
  const proplist::TProperty* greeting = tree->FindProperty(u"Greeting");
  if (greeting == nullptr) return 1;
  std::cout << platform::ToUtf8(greeting->FullName()) << " = " << platform::ToUtf8(greeting->GetAsString()) << '\n';
  return 0;
}
