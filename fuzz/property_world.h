#pragma once
// The object tree that the property-text fuzz target drives: the host with a property of every
// kind from the test-support library (support/kinds_host.h) with one more button, and custom
// properties of integer, text and set type on the host.

#include <vector>

#include "PropList/property_list.h"
#include "support/kinds_host.h"

namespace fuzzprop {

// The host with its owned components and its property tree, with the custom properties Level,
// Note and CustomIcons of the host registered (their values reset) for the life of the world.
struct TPropWorld {
  TPropWorld();
  ~TPropWorld();
  TPropWorld(const TPropWorld&) = delete;
  TPropWorld& operator=(const TPropWorld&) = delete;

  texttest::TTextWorld Text;
  proplist::TPropertyList* List = Text.List.get();
  std::vector<platform::TObject*> Objects; // every object a reference may name
};

} // namespace fuzzprop
