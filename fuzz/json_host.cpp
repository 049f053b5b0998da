/*
 * Publishes the records' and the host's fields under the names that JSON text uses; Style alone
 * goes through a getter and setter, the rest bind straight to their fields.
 */
#include "json_host.h"

#include "platform/rtti/registration.h"
#include "platform/text/exception.h"

namespace jsonfuzz {

void TJsonHost::SetStyle(const Style& value) {
  // Raised before the assignment, so FStyle keeps its old value; the match is exact, so "Refused"
  // passes.
  if (value.Name == u"refused") throw platform::Exception(u"The style 'refused' is refused");
  FStyle = value;
}

PLATFORM_PUBLISH(Point, .Property<&Point::X>(u"X").Property<&Point::Y>(u"Y"))
PLATFORM_PUBLISH(Style,
                 .Property<&Style::Name>(u"Name").Property<&Style::Side>(u"Side").Property<&Style::Offset>(u"Offset"))
PLATFORM_PUBLISH(TJsonHost, .Property<&TJsonHost::FOrigin>(u"Origin")
                                .Property<&TJsonHost::GetStyle, &TJsonHost::SetStyle>(u"Style")
                                .Property<&TJsonHost::FWeights>(u"Weights")
                                .Property<&TJsonHost::FPoints>(u"Points")
                                .Property<&TJsonHost::FStats>(u"Stats"))

std::unique_ptr<texttest::TTextWorld> NewWorld() {
  // The unique_ptr hands the host over to the world.
  return std::make_unique<texttest::TTextWorld>(std::make_unique<TJsonHost>(nullptr));
}

} // namespace jsonfuzz
