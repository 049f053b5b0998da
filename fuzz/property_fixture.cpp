/*
 * Builds the object world that the property fuzz target drives and flattens its property tree into
 * a vector. Ordinary properties come from the published tables, while three more go through text
 * accessors registered as custom properties. The world's constructor registers those, links the
 * objects and only then creates the list; its destructor drops the list before the registrations.
 * The registrations belong to the class and not to one host, so worlds should not overlap in time.
 */
#include "property_fixture.h"

#include "PropList/custom_property_data.h"
#include "PropList/property.h"
#include "platform/objects/strings.h"
#include "platform/rtti/type_service.h"
#include "platform/text/exception.h"
#include "platform/text/numbers.h"

namespace fuzzprop {

using namespace platform;
using proplist::TProperty;
using proplist::TPropertyList;

// FLevel, FNote and FCustomIcons are left out of the host's table below, because the tree reaches
// them through the custom accessors.
PLATFORM_PUBLISH(TCounterComponent, .Implements<ICounter>())
PLATFORM_PUBLISH(TButton,
  .Property<&TButton::FCaption>(u"Caption")
  .Property<&TButton::FOnClick>(u"OnClick"))
PLATFORM_PUBLISH(TPadding,
  .Property<&TPadding::FLeft>(u"Left")
  .Property<&TPadding::FSide>(u"Side")
  .Property<&TPadding::FEdges>(u"Edges")
  .Property<&TPadding::FNote>(u"Note"))
PLATFORM_PUBLISH(TLink,
  .Property<&TLink::FPartner>(u"Partner")
  .Property<&TLink::FWeight>(u"Weight"))
PLATFORM_PUBLISH(TPropHost,
  .Property<&TPropHost::FTiny>(u"Tiny")
  .Property<&TPropHost::FByte>(u"Byte")
  .Property<&TPropHost::FSmall>(u"Small")
  .Property<&TPropHost::FWord>(u"Word")
  .Property<&TPropHost::FInt>(u"Int")
  .Property<&TPropHost::FCardinal>(u"Cardinal")
  .Property<&TPropHost::FBig>(u"Big")
  .Property<&TPropHost::FAnsi>(u"Ansi")
  .Property<&TPropHost::FWide>(u"Wide")
  .Property<&TPropHost::FFlag>(u"Flag")
  .Property<&TPropHost::FAlign>(u"Align")
  .Property<&TPropHost::FBorderIcons>(u"BorderIcons")
  .Property<&TPropHost::FSingle>(u"Single")
  .Property<&TPropHost::FDouble>(u"Double")
  .Property<&TPropHost::FExtended>(u"Extended")
  .Property<&TPropHost::FStamp>(u"Stamp")
  .Property<&TPropHost::FDay>(u"Day")
  .Property<&TPropHost::FClock>(u"Clock")
  .Property<&TPropHost::FColor>(u"Color")
  .Property<&TPropHost::FCursor>(u"Cursor")
  .Property<&TPropHost::FModalResult>(u"ModalResult")
  .Property<&TPropHost::FShortCut>(u"ShortCut")
  .Property<&TPropHost::FCaption>(u"Caption")
  .Property<&TPropHost::FShort>(u"Short")
  .Property<&TPropHost::FAnsiText>(u"AnsiText")
  .Property<&TPropHost::FWideText>(u"WideText")
  .Property<&TPropHost::FValue>(u"Value")
  .Property<&TPropHost::FOnClick>(u"OnClick")
  .Property<&TPropHost::FOnCloseQuery>(u"OnCloseQuery")
  .Property<&TPropHost::FPadding>(u"Padding")
  .Property<&TPropHost::FFirst>(u"First")
  .Property<&TPropHost::FSecond>(u"Second")
  .Property<&TPropHost::FLink>(u"Link")
  .Property<&TPropHost::FButton>(u"Button")
  .Property<&TPropHost::FMenu>(u"Menu")
  .Property<&TPropHost::FCounter>(u"Counter")
  .Method<&TPropHost::Clicked>(u"Clicked")
  .Method<&TPropHost::CloseQuery>(u"CloseQuery"))

namespace {

// The cast is unchecked. It holds because the accessors are registered for TPropHost alone.
TPropHost& HostOf(TObject* Instance) { return static_cast<TPropHost&>(*Instance); }

String GetLevel(TObject* Instance, TProperty*) { return IntToStr(HostOf(Instance).FLevel); }
void SetLevel(TObject* Instance, TProperty*, const String& Value) { HostOf(Instance).FLevel = StrToInt(Value); }
String GetNote(TObject* Instance, TProperty*) { return HostOf(Instance).FNote; }
void SetNote(TObject* Instance, TProperty*, const String& Value) {
  // Tested before the assignment, so a refused text leaves the old note in place. Exactly 64 code
  // units still pass.
  if (Value.size() > 64) throw Exception(u"A note holds at most 64 characters");
  HostOf(Instance).FNote = Value;
}
// The custom set reads "[a,b]" and takes the same form, each name known (letter case ignored).
String GetIcons(TObject* Instance, TProperty*) {
  String text = u"[";
  for (int32_t e = biSystemMenu; e <= biHelp; ++e) {
    if (!HostOf(Instance).FCustomIcons.Contains(static_cast<TBorderIcon>(e))) continue;
    // A length above 1 means a name already follows the bracket. An empty set gives "[]", and the
    // first and last icons give "[biSystemMenu,biHelp]".
    if (text.size() > 1) text += u',';
    text += GetEnumName(TypeInfo<TBorderIcon>(), e);
  }
  return text + u"]";
}
void SetIcons(TObject* Instance, TProperty*, const String& Value) {
  // The length test comes first, so front and back are never asked of an empty string and a lone
  // bracket is refused.
  if (Value.size() < 2 || Value.front() != u'[' || Value.back() != u']') throw Exception(u"A set is written [a,b]");
  // Names are gathered in a local set, so an unknown one raises before the host's set changes. A
  // repeated name has no further effect.
  TBorderIcons icons;
  const StringView inner = StringView(Value).substr(1, Value.size() - 2);
  // For "[biMinimize,biHelp]" the inner text has 17 units: the first comma is at 10, start becomes
  // 11, then 18, and the loop ends. With <=, a trailing comma causes one more pass with an empty
  // name.
  for (std::size_t start = 0; !inner.empty() && start <= inner.size();) {
    const std::size_t comma = std::min(inner.find(u',', start), inner.size());
    const int32_t e = GetEnumValue(TypeInfo<TBorderIcon>(), inner.substr(start, comma - start));
    // The range test must precede the cast below, which would accept any number.
    if (e < biSystemMenu || e > biHelp) throw Exception(u"Not an icon: " + String(inner.substr(start, comma - start)));
    icons.Include(static_cast<TBorderIcon>(e));
    start = comma + 1;
  }
  HostOf(Instance).FCustomIcons = icons;
}

// The new component belongs to AOwner, so the returned pointer is borrowed and must not be
// deleted.
template <class C>
C* OwnNamed(TComponent* AOwner, const String& AName) {
  auto* component = new C(AOwner);
  component->SetName(AName);
  return component;
}

} // namespace

TPropWorld::TPropWorld() : Host(std::make_unique<TPropHost>(nullptr)) {
  proplist::RegisterCustomProperty(TPropHost::StaticClass(), u"Level", TypeInfo<int32_t>(), false, &GetLevel,
                                   &SetLevel);
  proplist::RegisterCustomProperty(TPropHost::StaticClass(), u"Note", TypeInfo<String>(), false, &GetNote, &SetNote);
  proplist::RegisterCustomProperty(TPropHost::StaticClass(), u"CustomIcons", TypeInfo<TBorderIcons>(), false, &GetIcons,
                                   &SetIcons);
  Host->SetName(u"Form1");
  // The two links refer to each other, so following Partner from either one never reaches an end.
  Host->FFirstLink.FPartner = &Host->FSecondLink;
  Host->FSecondLink.FPartner = &Host->FFirstLink;
  auto* button1 = OwnNamed<TButton>(Host.get(), u"Button1");
  auto* button2 = OwnNamed<TButton>(Host.get(), u"Button2");
  auto* menu1 = OwnNamed<TMenuItem>(Host.get(), u"Menu1");
  auto* counter1 = OwnNamed<TCounterComponent>(Host.get(), u"Counter1");
  Host->FButton = button1;
  Host->FMenu = menu1;
  // Borrowed pointers, valid while Host lives. Button2 and the spare padding are held by no
  // property at first, which leaves a second target for Button and Padding.
  Objects = {Host.get(),           button1,           button2,           menu1, counter1, &Host->FPaddingObject,
             &Host->FSparePadding, &Host->FFirstLink, &Host->FSecondLink};
  List = std::make_unique<TPropertyList>(nullptr);
  List->SetRoot(Host.get());
  List->SetInstance(Host.get());
}

TPropWorld::~TPropWorld() {
  // Members are destroyed only after this body, so without the explicit reset the list would
  // outlast the custom registrations.
  List.reset();
  proplist::UnregisterCustomProperties();
}

namespace {

// Adds a parent before its children and has no cycle test of its own, so it relies on the lists
// beneath ending somewhere.
void AppendAll(const TPropertyList& AList, std::vector<TProperty*>& out) {
  for (int32_t i = 0; i < AList.Count(); ++i) {
    TProperty* p = AList.Properties(i);
    out.push_back(p);
    AppendAll(*p->Properties(), out);
  }
}

} // namespace

// The pointers still belong to their lists and must not be used once those are gone.
std::vector<TProperty*> AllProperties(const TPropertyList& AList) {
  std::vector<TProperty*> out;
  AppendAll(AList, out);
  return out;
}

} // namespace fuzzprop
