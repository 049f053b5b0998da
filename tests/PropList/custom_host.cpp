/*
 * Supplies the read and write routines of two custom properties that both rest on FLevel, and the
 * objects that register them and build a tree over a host. Mirror goes through the Level item of
 * the same list, Doubled straight to the field.
 */
#include "PropList/custom_host.h"

#include "PropList/custom_property_data.h"
#include "PropList/property.h"
#include "platform/text/numbers.h"

namespace texttest {

using namespace platform;
using proplist::TProperty;
using proplist::TPropertyList;

PLATFORM_PUBLISH(TCustomHost, .Property<&TCustomHost::FLevel>(u"Level"))

namespace {

// Searches the list that holds Prop and raises when the name is missing, so the returned reference
// is valid.
TProperty& Sibling(TProperty* Prop, StringView Name) {
  TProperty* level = Prop->Owner()->FindProperty(Name);
  if (!level) throw Exception(u"No property " + String(Name));
  return *level;
}

String GetMirror(TObject*, TProperty* Prop) { return Sibling(Prop, u"Level").GetAsString(); }
void SetMirror(TObject*, TProperty* Prop, const String& Value) { Sibling(Prop, u"Level").SetStringValue(Value); }

String GetDoubled(TObject* Instance, TProperty*) {
  // Widened before doubling, so a level of 2000000000 gives 4000000000 and doesn't overflow.
  return IntToStr(int64_t{static_cast<TCustomHost*>(Instance)->FLevel} * 2);
}
void SetDoubled(TObject* Instance, TProperty*, const String& Value) {
  const int32_t value = StrToInt(Value);
  // Checked before the field is written: 10 sets the level to 5, while 7 raises and leaves it as
  // it was.
  if (value % 2 != 0) throw Exception(u"Doubled takes even numbers only");
  static_cast<TCustomHost*>(Instance)->FLevel = value / 2;
}

} // namespace

TCustomRegistration::TCustomRegistration() {
  proplist::RegisterCustomProperty(TCustomHost::StaticClass(), u"Mirror", TypeInfo<int32_t>(), false, &GetMirror,
                                   &SetMirror);
  proplist::RegisterCustomProperty(TCustomHost::StaticClass(), u"Doubled", TypeInfo<int32_t>(), false, &GetDoubled,
                                   &SetDoubled);
}

// Empties the whole registry, including records registered elsewhere.
TCustomRegistration::~TCustomRegistration() { proplist::UnregisterCustomProperties(); }

TCustomWorld::TCustomWorld() : Host(std::make_unique<TCustomHost>(nullptr)) {
  Host->SetName(u"Custom1");
  List = std::make_unique<TPropertyList>(nullptr);
  List->SetRoot(Host.get());
  List->SetInstance(Host.get());
}

// The list goes first because its items refer to the host.
TCustomWorld::~TCustomWorld() { List.reset(); }

} // namespace texttest
