/*
 * Binds fields of four types to the names under which the property tree and the type-information
 * service find them. The benchmarks set an object on a list and then look properties up by these
 * texts, so a name here has to match the one in names.h or the literal in the benchmark, such as
 * "Count" or "Samples". "Spot.X" is reached in two steps: Spot on the host, then X on the record.
 */
#include "ours_class.h"

#include "platform/rtti/registration.h"

namespace compare {

// The order of the entries is part of the measurement, because names.h picks its lookup names by
// position: Str01 comes second, and Int08 comes after three groups of ten as number 30 + 9 = 39.
// Adding or moving an entry shifts those places.
PLATFORM_PUBLISH(TCompared,
  .Property<&TCompared::FStr00>(u"Str00")
  .Property<&TCompared::FStr01>(u"Str01")
  .Property<&TCompared::FStr02>(u"Str02")
  .Property<&TCompared::FStr03>(u"Str03")
  .Property<&TCompared::FStr04>(u"Str04")
  .Property<&TCompared::FStr05>(u"Str05")
  .Property<&TCompared::FStr06>(u"Str06")
  .Property<&TCompared::FStr07>(u"Str07")
  .Property<&TCompared::FStr08>(u"Str08")
  .Property<&TCompared::FStr09>(u"Str09")
  .Property<&TCompared::FDbl00>(u"Dbl00")
  .Property<&TCompared::FDbl01>(u"Dbl01")
  .Property<&TCompared::FDbl02>(u"Dbl02")
  .Property<&TCompared::FDbl03>(u"Dbl03")
  .Property<&TCompared::FDbl04>(u"Dbl04")
  .Property<&TCompared::FDbl05>(u"Dbl05")
  .Property<&TCompared::FDbl06>(u"Dbl06")
  .Property<&TCompared::FDbl07>(u"Dbl07")
  .Property<&TCompared::FDbl08>(u"Dbl08")
  .Property<&TCompared::FDbl09>(u"Dbl09")
  .Property<&TCompared::FEnm00>(u"Enm00")
  .Property<&TCompared::FEnm01>(u"Enm01")
  .Property<&TCompared::FEnm02>(u"Enm02")
  .Property<&TCompared::FEnm03>(u"Enm03")
  .Property<&TCompared::FEnm04>(u"Enm04")
  .Property<&TCompared::FEnm05>(u"Enm05")
  .Property<&TCompared::FEnm06>(u"Enm06")
  .Property<&TCompared::FEnm07>(u"Enm07")
  .Property<&TCompared::FEnm08>(u"Enm08")
  .Property<&TCompared::FEnm09>(u"Enm09")
  .Property<&TCompared::FInt00>(u"Int00")
  .Property<&TCompared::FInt01>(u"Int01")
  .Property<&TCompared::FInt02>(u"Int02")
  .Property<&TCompared::FInt03>(u"Int03")
  .Property<&TCompared::FInt04>(u"Int04")
  .Property<&TCompared::FInt05>(u"Int05")
  .Property<&TCompared::FInt06>(u"Int06")
  .Property<&TCompared::FInt07>(u"Int07")
  .Property<&TCompared::FInt08>(u"Int08")
  .Property<&TCompared::FInt09>(u"Int09"))

PLATFORM_PUBLISH(TSpot, .Property<&TSpot::X>(u"X").Property<&TSpot::Y>(u"Y"))
PLATFORM_PUBLISH(TSpotHost, .Property<&TSpotHost::FCount>(u"Count").Property<&TSpotHost::FSpot>(u"Spot"))
PLATFORM_PUBLISH(TSampleHost,
                 .Property<&TSampleHost::FRate>(u"Rate").Property<&TSampleHost::FSamples>(u"Samples"))

} // namespace compare
