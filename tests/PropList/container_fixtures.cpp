/*
 * Binds the fields and accessors of the fixture types to the property names that paths and form
 * texts use, and defines the setter that can refuse a value. Most containers are published as
 * plain fields, but Scores and Kit go through a getter that returns a copy, so a change to one of
 * their elements has to come back through the setter. The form tests expect the properties of
 * TCargo and TStocked in the order published here.
 */
#include "container_fixtures.h"

#include "platform/rtti/registration.h"

namespace containers {

void Inventory::SetScores(std::vector<int32_t> value) {
  // Counted before the check, so a refused call counts as well.
  ++ScoreWrites;
  // The whole vector is checked before anything is stored: given {11, -1}, the loop raises at -1
  // and FScores keeps what it held.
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
                 .Property<&Inventory::Tiers>(u"Tiers")
                 .Property<&Inventory::Parts>(u"Parts")
                 .Property<&Inventory::Small>(u"Small")
                 .Property<&Inventory::Huge>(u"Huge")
                 .Property<&Inventory::GetScores, &Inventory::SetScores>(u"Scores")
                 .Property<&Inventory::GetKit, &Inventory::SetKit>(u"Kit"))

PLATFORM_PUBLISH(TCargo,
                 .Property<&TCargo::Weights>(u"Weights")
                 .Property<&TCargo::Tags>(u"Tags")
                 .Property<&TCargo::Color>(u"Color")
                 .Property<&TCargo::Queue>(u"Queue")
                 .Property<&TCargo::Slots>(u"Slots")
                 .Property<&TCargo::Materials>(u"Materials")
                 .Property<&TCargo::Grid>(u"Grid")
                 .Property<&TCargo::Stats>(u"Stats")
                 .Property<&TCargo::Names>(u"Names")
                 .Property<&TCargo::Gear>(u"Gear")
                 .Property<&TCargo::Parts>(u"Parts")
                 .Property<&TCargo::Shelves>(u"Shelves")
                 .Property<&TCargo::Level>(u"Level"))

PLATFORM_PUBLISH(TStocked,
                 .Property<&TStocked::Levels>(u"Levels")
                 .Property<&TStocked::Kit>(u"Kit")
                 .Property<&TStocked::Counts>(u"Counts"))

} // namespace containers
