/*
 * Publishes the tag, the item and the store for the JSON tests. Scores alone goes through a getter
 * and a setter; the store's other properties are bound to their fields.
 */
#include "store.h"

#include "platform/rtti/registration.h"

namespace jsoncontainers {

void TStore::SetScores(std::vector<int32_t> value) {
  // The whole list is checked before anything is stored: {4, -1} throws at the second score and
  // FScores keeps its old content. An empty list passes and clears it.
  for (const int32_t score : value)
    if (score < 0) throw platform::Exception(u"A score is never negative");
  FScores = std::move(value);
}

PLATFORM_PUBLISH(TTag, .Property<&TTag::Size>(u"Size"))
PLATFORM_PUBLISH(Item, .Property<&Item::Name>(u"Name").Property<&Item::Weight>(u"Weight"))
PLATFORM_PUBLISH(TStore, .Property<&TStore::Weights>(u"Weights")
                             .Property<&TStore::Fixed>(u"Fixed")
                             .Property<&TStore::Items>(u"Items")
                             .Property<&TStore::Grid>(u"Grid")
                             .Property<&TStore::Stats>(u"Stats")
                             .Property<&TStore::Tags>(u"Tags")
                             .Property<&TStore::GetScores, &TStore::SetScores>(u"Scores"))

} // namespace jsoncontainers
