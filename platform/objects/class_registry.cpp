#include "platform/objects/class_registry.h"

#include <algorithm>
#include <vector>

#include "platform/text/exception.h"

namespace platform {
namespace {

struct TRegisteredClass {
  String Name;
  TClass Class;
};

std::vector<TRegisteredClass>& Registry() {
  static std::vector<TRegisteredClass> registry;
  return registry;
}

} // namespace

void RegisterClassAlias(TClass AClass, StringView AAlias) {
  if (!AClass) throw Exception(u"No class was given to register");
  if (!AClass->CanCreate())
    throw Exception(u"The class " + AClass->ClassName().str() + u" cannot be made by name and is not registered");
  if (TClass existing = FindClass(AAlias)) {
    if (existing == AClass) return;
    throw Exception(u"A class named " + String(AAlias) + u" is already registered");
  }
  Registry().push_back({String(AAlias), AClass});
}

void RegisterClass(TClass AClass) {
  if (!AClass) throw Exception(u"No class was given to register");
  RegisterClassAlias(AClass, AClass->ClassName());
}

void RegisterClasses(std::initializer_list<TClass> AClasses) {
  for (TClass c : AClasses) RegisterClass(c);
}

void UnregisterClass(TClass AClass) {
  std::erase_if(Registry(), [&](const TRegisteredClass& r) { return r.Class == AClass; });
}

TClass FindClass(StringView AClassName) {
  const auto& registry = Registry();
  auto it = std::find_if(registry.begin(), registry.end(),
                         [&](const TRegisteredClass& r) { return SameText(r.Name, AClassName); });
  return it == registry.end() ? nullptr : it->Class;
}

} // namespace platform
