#pragma once
// Method references (events): a code entry and the object it runs on.

#include <utility>

#include "platform/text/exception.h"
#include "platform/text/text.h"

namespace platform {

class TObject;

// Identity of a C++ call signature; equal signatures give equal addresses.
template <class Sig>
inline constexpr char SignatureTag = 0;
template <class Sig>
[[nodiscard]] constexpr const void* SignatureId() noexcept {
  return &SignatureTag<Sig>;
}

// A published method of a class: its name, its signature and the function that calls it
// on an object (of type R (*)(TObject&, Args...), stored without its type).
struct TMethodEntry {
  ShortString Name;
  const void* Signature = nullptr;
  void (*Thunk)() = nullptr;
};

// A method reference: Code is the TMethodEntry of a published method (or null), Data the
// object it runs on.
struct TMethod {
  const void* Code = nullptr;
  TObject* Data = nullptr;

  [[nodiscard]] const TMethodEntry* Entry() const noexcept { return static_cast<const TMethodEntry*>(Code); }
  [[nodiscard]] friend bool operator==(const TMethod&, const TMethod&) = default;
};

template <class Sig>
class TEvent;

// A typed event: a method reference with a fixed signature. Firing an event without code
// does nothing and gives R{}; firing one whose code has another signature raises.
template <class R, class... Args>
class TEvent<R(Args...)> {
public:
  using Signature = R(Args...);

  TEvent() = default;
  explicit TEvent(TMethod method) : FMethod(method) {}

  [[nodiscard]] const TMethod& Method() const noexcept { return FMethod; }
  void SetMethod(const TMethod& method) noexcept { FMethod = method; }
  explicit operator bool() const noexcept { return FMethod.Code != nullptr; }

  R operator()(Args... args) const {
    const TMethodEntry* entry = FMethod.Entry();
    if (!entry) return R();
    if (entry->Signature != SignatureId<Signature>() || !FMethod.Data)
      throw Exception(u"The event handler " + entry->Name.str() + u" cannot be called");
    auto call = reinterpret_cast<R (*)(TObject&, Args...)>(entry->Thunk);
    return call(*FMethod.Data, std::forward<Args>(args)...);
  }

  [[nodiscard]] friend bool operator==(const TEvent&, const TEvent&) = default;

private:
  TMethod FMethod;
};

} // namespace platform
