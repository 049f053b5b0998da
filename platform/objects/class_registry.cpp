#include "platform/objects/class_registry.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/exception.h"

namespace platform {
namespace {

struct TRegisteredClass {
  String Name;
  TClass Class;
};

// Registration changes the list rarely and look-ups read it from any thread: every change
// copies the list under a lock and publishes the copy, and a look-up reads the list current
// when it starts, without a lock. Replaced lists stay until the process ends, for look-ups
// still reading them. Never destroyed, so that look-ups during static destruction still work.
struct TRegistry {
  std::mutex Lock;
  std::vector<std::unique_ptr<const std::vector<TRegisteredClass>>> Lists;
  std::atomic<const std::vector<TRegisteredClass>*> Current{nullptr};

  // Publishes a changed copy of the current list; the caller holds Lock.
  template <class F>
  void Change(F change) {
    auto list = std::make_unique<std::vector<TRegisteredClass>>();
    if (const auto* current = Current.load(std::memory_order_relaxed)) *list = *current;
    change(*list);
    Lists.reserve(Lists.size() + 1);
    Current.store(list.get(), std::memory_order_release);
    Lists.push_back(std::move(list));
  }
};

TRegistry& Registry() {
  static auto* registry = new TRegistry();
  return *registry;
}

TClass Find(const std::vector<TRegisteredClass>* list, StringView name) {
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [&](const TRegisteredClass& r) { return SameText(r.Name, name); });
  return it == list->end() ? nullptr : it->Class;
}

} // namespace

void RegisterClassAlias(TClass AClass, StringView AAlias) {
  if (!AClass) throw Exception(u"No class was given to register");
  if (!AClass->CanCreate())
    throw Exception(u"The class " + AClass->ClassName().str() + u" cannot be made by name and is not registered");
  TRegistry& registry = Registry();
  const std::lock_guard lock(registry.Lock);
  if (TClass existing = Find(registry.Current.load(std::memory_order_relaxed), AAlias)) {
    if (existing == AClass) return;
    throw Exception(u"A class named " + String(AAlias) + u" is already registered");
  }
  registry.Change([&](std::vector<TRegisteredClass>& list) { list.push_back({String(AAlias), AClass}); });
}

void RegisterClass(TClass AClass) {
  if (!AClass) throw Exception(u"No class was given to register");
  RegisterClassAlias(AClass, AClass->ClassName());
}

void RegisterClasses(std::initializer_list<TClass> AClasses) {
  for (TClass c : AClasses) RegisterClass(c);
}

void UnregisterClass(TClass AClass) {
  TRegistry& registry = Registry();
  const std::lock_guard lock(registry.Lock);
  const auto* current = registry.Current.load(std::memory_order_relaxed);
  if (!current || std::none_of(current->begin(), current->end(), [&](const auto& r) { return r.Class == AClass; }))
    return;
  registry.Change([&](std::vector<TRegisteredClass>& list) {
    std::erase_if(list, [&](const TRegisteredClass& r) { return r.Class == AClass; });
  });
}

TClass FindClass(StringView AClassName) { return Find(Registry().Current.load(std::memory_order_acquire), AClassName); }

} // namespace platform
