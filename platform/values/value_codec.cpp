#include "platform/values/value_codec.h"

#include <array>
#include <atomic>
#include <mutex>

#include "platform/rtti/type_declarations.h"
#include "platform/rtti/well_known.h"
#include "platform/text/exception.h"
#include "platform/values/detail/codec_entries.h"

namespace platform {
namespace {

using namespace detail;

// The entry of a kind without values that the table serves (pointers, records, arrays, ...).
constexpr TValueCodec NoCodec{};

// The entry of each kind, in the order of TTypeKind.
constexpr std::array<const TValueCodec*, TypeKindCount> KindCodecs = {
    &NoCodec,          // tkUnknown
    &IntegerCodec,     // tkInteger
    &CharCodec,        // tkChar
    &EnumerationCodec, // tkEnumeration
    &FloatCodec,       // tkFloat
    &StringCodec,      // tkString
    &SetCodec,         // tkSet
    &ObjectCodec,      // tkClass
    &MethodCodec,      // tkMethod
    &CharCodec,        // tkWChar
    &StringCodec,      // tkLString
    &StringCodec,      // tkWString
    &VariantCodec,     // tkVariant
    &ContainerCodec,   // tkArray
    &RecordCodec,      // tkRecord
    &InterfaceCodec,   // tkInterface
    &Int64Codec,       // tkInt64
    &ContainerCodec,   // tkDynArray
    &StringCodec,      // tkUString
    &NoCodec,          // tkClassRef
    &NoCodec,          // tkPointer
    &NoCodec,          // tkProcedure
};

// Entries given with RegisterValueCodec. Readers see the first Count slots without a lock:
// a slot is filled before Count is published, and never changes afterwards.
struct TRegisteredCodecs {
  static constexpr std::size_t Capacity = 64;
  std::array<std::pair<PTypeInfo, const TValueCodec*>, Capacity> Slots{};
  std::atomic<std::size_t> Count{0};
  std::mutex Writing;
};

constinit TRegisteredCodecs Registered{};

} // namespace

void RegisterValueCodec(PTypeInfo type, const TValueCodec& codec) {
  if (!type) throw Exception(u"RegisterValueCodec: no type was given");
  TRegisteredCodecs& table = Registered;
  const std::lock_guard lock(table.Writing);
  const std::size_t count = table.Count.load(std::memory_order_relaxed);
  for (std::size_t i = 0; i < count; ++i)
    if (table.Slots[i].first == type)
      throw Exception(u"RegisterValueCodec: " + type->Name.str() + u" has an entry already");
  if (count == table.Slots.size()) throw Exception(u"RegisterValueCodec: the table of entries is full");
  table.Slots[count] = {type, &codec};
  table.Count.store(count + 1, std::memory_order_release);
}

const TValueCodec& ValueCodec(PTypeInfo type) noexcept {
  if (!type) return NoCodec;
  const TRegisteredCodecs& table = Registered;
  const std::size_t count = table.Count.load(std::memory_order_acquire);
  for (std::size_t i = 0; i < count; ++i)
    if (table.Slots[i].first == type) return *table.Slots[i].second;
  // Types told apart by identity (or bounds) come first: their kind alone would give the plain entry.
  if (type->Data.Holding == THolding::Optional) return OptionalCodec;
  if (type->Data.Holding != THolding::Value) return type->Kind == tkClass ? ObjectPointerCodec : RecordPointerCodec;
  if (type->Kind == tkFloat) {
    static const PTypeInfo dateTime = TypeInfo<TDateTime>(), date = TypeInfo<TDate>(), time = TypeInfo<TTime>();
    if (type == dateTime) return DateTimeCodec;
    if (type == date) return DateCodec;
    if (type == time) return TimeCodec;
  } else if (type->Kind == tkInt64 && type->Data.MinInt64Value == 0 && type->Data.MaxInt64Value == -1) {
    // The bounds 0 and all bits mark the unsigned 64-bit type, whose values travel as the
    // int64_t of the same bits.
    return UInt64Codec;
  }
  const auto kind = static_cast<std::size_t>(type->Kind);
  return kind < KindCodecs.size() ? *KindCodecs[kind] : NoCodec;
}

} // namespace platform
