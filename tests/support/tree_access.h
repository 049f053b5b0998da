#pragma once
// Helpers that the fixture sets share to give a root its owned components and to reach a
// property of a built tree.

#include "PropList/property_list.h"
#include "platform/objects/component.h"
#include "platform/text/exception.h"

namespace fixtures {

// A new C owned by AOwner, named AName unless AName is empty.
template <class C>
C* OwnNamed(platform::TComponent* AOwner, const platform::String& AName) {
  auto* component = new C(AOwner);
  if (!AName.empty()) component->SetName(AName);
  return component;
}

// The property of AList at a name or dotted path; raises platform::Exception naming the path
// when there is none, so that a test fails with a clear message.
inline proplist::TProperty& PropertyAt(const proplist::TPropertyList& AList, platform::StringView APath) {
  if (proplist::TProperty* property = AList.FindProperty(APath)) return *property;
  throw platform::Exception(u"No property " + platform::String(APath));
}

} // namespace fixtures
