#include "container_fixtures.h"

#include "platform/rtti/registration.h"

namespace containers {

void Inventory::SetScores(std::vector<int32_t> value) {
  ++ScoreWrites;
  for (const int32_t score : value)
    if (score < 0) throw platform::Exception(u"A score is never negative");
  FScores = std::move(value);
}

PLATFORM_PUBLISH(Material, .Property<&Material::Name>(u"Name").Property<&Material::Roughness>(u"Roughness"))

PLATFORM_PUBLISH(TPart, .Property<&TPart::Size>(u"Size"))

PLATFORM_PUBLISH(Inventory,
                 .Property<&Inventory::Weights>(u"Weights")
                 .Property<&Inventory::Tags>(u"Tags")
                 .Property<&Inventory::Color>(u"Color")
                 .Property<&Inventory::Queue>(u"Queue")
                 .Property<&Inventory::Slots>(u"Slots")
                 .Property<&Inventory::Materials>(u"Materials")
                 .Property<&Inventory::Grid>(u"Grid")
                 .Property<&Inventory::Stats>(u"Stats")
                 .Property<&Inventory::Names>(u"Names")
                 .Property<&Inventory::Gear>(u"Gear")
                 .Property<&Inventory::Parts>(u"Parts")
                 .Property<&Inventory::Small>(u"Small")
                 .Property<&Inventory::Huge>(u"Huge")
                 .Property<&Inventory::GetScores, &Inventory::SetScores>(u"Scores")
                 .Property<&Inventory::GetKit, &Inventory::SetKit>(u"Kit"))

} // namespace containers
