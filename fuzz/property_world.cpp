/*
 * Builds the object tree that the property-text fuzz target writes to, and gives its host three
 * custom properties whose values live in one static struct, not in the object. The constructor
 * resets these values, registers the getter and setter pairs and updates the list. The accessors
 * ignore the object they receive, so two worlds alive together would share the values. A setter
 * raises before it stores anything, which is how a refused text leaves the old value in place.
 */
#include "property_world.h"

#include <algorithm>

#include "PropList/custom_property_data.h"
#include "platform/rtti/type_service.h"
#include "platform/text/exception.h"
#include "platform/text/numbers.h"

namespace fuzzprop {

using namespace platform;
using fixtures::TBorderIcon;
using fixtures::TBorderIcons;
using proplist::TProperty;
using texttest::TTextHost;
using enum fixtures::TBorderIcon;

namespace {

// The values of the custom properties: one world lives at a time.
struct TCustomValues {
  int32_t Level = 3;
  String Note = u"note";
  TBorderIcons Icons{biHelp};
};

TCustomValues& Values() {
  static TCustomValues values;
  return values;
}

String GetLevel(TObject*, TProperty*) { return IntToStr(Values().Level); }
void SetLevel(TObject*, TProperty*, const String& Value) { Values().Level = StrToInt(Value); }
String GetNote(TObject*, TProperty*) { return Values().Note; }
void SetNote(TObject*, TProperty*, const String& Value) {
  if (Value.size() > 64) throw Exception(u"A note holds at most 64 characters");
  Values().Note = Value;
}
// The custom set reads "[a,b]" and takes the same form, each name known (letter case ignored).
String GetIcons(TObject*, TProperty*) {
  String text = u"[";
  for (int32_t e = biSystemMenu; e <= biHelp; ++e) {
    if (!Values().Icons.Contains(static_cast<TBorderIcon>(e))) continue;
    // The opening bracket already counts as one unit, so the first name gets no comma and later
    // ones do: "[", "[a", "[a,b".
    if (text.size() > 1) text += u',';
    text += GetEnumName(TypeInfo<TBorderIcon>(), e);
  }
  return text + u"]";
}
void SetIcons(TObject*, TProperty*, const String& Value) {
  if (Value.size() < 2 || Value.front() != u'[' || Value.back() != u']') throw Exception(u"A set is written [a,b]");
  TBorderIcons icons;
  const StringView inner = StringView(Value).substr(1, Value.size() - 2);
  // "[]" leaves inner empty and stores the empty set. Without a further comma the end is
  // inner.size(), so start moves past it and the loop stops; a trailing comma leaves start equal
  // to the size and looks up one more, empty name.
  for (std::size_t start = 0; !inner.empty() && start <= inner.size();) {
    const std::size_t comma = std::min(inner.find(u',', start), inner.size());
    const int32_t e = GetEnumValue(TypeInfo<TBorderIcon>(), inner.substr(start, comma - start));
    if (e < biSystemMenu || e > biHelp) throw Exception(u"Not an icon: " + String(inner.substr(start, comma - start)));
    icons.Include(static_cast<TBorderIcon>(e));
    start = comma + 1;
  }
  Values().Icons = icons;
}

} // namespace

TPropWorld::TPropWorld() {
  Values() = TCustomValues{};
  proplist::RegisterCustomProperty(TTextHost::StaticClass(), u"Level", TypeInfo<int32_t>(), false, &GetLevel,
                                   &SetLevel);
  proplist::RegisterCustomProperty(TTextHost::StaticClass(), u"Note", TypeInfo<String>(), false, &GetNote, &SetNote);
  proplist::RegisterCustomProperty(TTextHost::StaticClass(), u"CustomIcons", TypeInfo<TBorderIcons>(), false, &GetIcons,
                                   &SetIcons);
  List->Update(); // the tree shows custom properties from its next update
  TTextHost& host = *Text.Host;
  auto* button2 = fixtures::OwnNamed<fixtures::TButton>(&host, u"Button2");
  // Inputs pick from this list by index, so its order decides which object a given input names.
  Objects = {&host,
             Text.Button1,
             button2,
             Text.Menu1,
             Text.Counter1,
             Text.Shared1,
             Text.Shared2,
             &host.FPaddingObject,
             &host.FSparePadding,
             &host.FFirstLink,
             &host.FSecondLink};
}

TPropWorld::~TPropWorld() {
  // The tree goes first, while the custom properties it shows are still registered.
  Text.List.reset();
  proplist::UnregisterCustomProperties();
}

} // namespace fuzzprop
