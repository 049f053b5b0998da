/*
 * Publishes the test classes' properties, methods and interfaces to the run-time type system, then
 * wires one host and its components into a world that tests reach through a property list. The
 * constructor names the host, links its sub-objects, adds the owned components and sets the
 * references before it gives the host to the list as both root and instance. A separate walk
 * flattens such a list into a vector.
 */
#include "support/kinds_host.h"

namespace texttest {

using namespace platform;
using fixtures::OwnNamed;
using proplist::TProperty;
using proplist::TPropertyList;

PLATFORM_PUBLISH(TCounterComponent, .Implements<ICounter>())
PLATFORM_PUBLISH(TPadding,
  .Property<&TPadding::FLeft>(u"Left")
  .Property<&TPadding::FSide>(u"Side")
  .Property<&TPadding::FEdges>(u"Edges")
  .Property<&TPadding::FNote>(u"Note"))
PLATFORM_PUBLISH(TTextHost,
  .Property<&TTextHost::FTiny>(u"Tiny")
  .Property<&TTextHost::FByte>(u"Byte")
  .Property<&TTextHost::FSmall>(u"Small")
  .Property<&TTextHost::FWord>(u"Word")
  .Property<&TTextHost::FInt>(u"Int")
  .Property<&TTextHost::FCardinal>(u"Cardinal")
  .Property<&TTextHost::FColor>(u"Color")
  .Property<&TTextHost::FCursor>(u"Cursor")
  .Property<&TTextHost::FModalResult>(u"ModalResult")
  .Property<&TTextHost::FShortCut>(u"ShortCut")
  .Property<&TTextHost::FDouble>(u"Double")
  .Property<&TTextHost::FSingle>(u"Single")
  .Property<&TTextHost::FExtended>(u"Extended")
  .Property<&TTextHost::FStamp>(u"Stamp")
  .Property<&TTextHost::FDay>(u"Day")
  .Property<&TTextHost::FClock>(u"Clock")
  .Property<&TTextHost::FWide>(u"Wide")
  .Property<&TTextHost::FAnsi>(u"Ansi")
  .Property<&TTextHost::FFlag>(u"Flag")
  .Property<&TTextHost::FAlign>(u"Align")
  .Property<&TTextHost::FBorderIcons>(u"BorderIcons")
  .Property<&TTextHost::FCaption>(u"Caption")
  .Property<&TTextHost::FShort>(u"Short")
  .Property<&TTextHost::FAnsiText>(u"AnsiText")
  .Property<&TTextHost::FWideText>(u"WideText")
  .Property<&TTextHost::FValue>(u"Value")
  .Property<&TTextHost::FOnClick>(u"OnClick")
  .Property<&TTextHost::FOnCloseQuery>(u"OnCloseQuery")
  .Property<&TTextHost::FPadding>(u"Padding")
  .Property<&TTextHost::FFirst>(u"First")
  .Property<&TTextHost::FSecond>(u"Second")
  .Property<&TTextHost::FLink>(u"Link")
  .Property<&TTextHost::FButton>(u"Button")
  .Property<&TTextHost::FMenu>(u"Menu")
  .Property<&TTextHost::FBig>(u"Big")
  .Property<&TTextHost::FCounter>(u"Counter")
  .Method<&TTextHost::Clicked>(u"Clicked")
  .Method<&TTextHost::CloseQuery>(u"CloseQuery"))

// Written out by hand: the registration builder only knows interfaces a class implements
// itself, and a delegator hands out the interface of its target.
TClass PlatformPublished(TDelegator*) {
  // The lambda runs on the first call only; the language guards a local static's initialisation,
  // so threads that race here still publish the record once.
  static const TClass cls = [] {
    TClassInfo::Members members;
    members.UnitName = u"kinds_host";
    // The lookup returns the target's own pointer, so two delegators with one Target yield the
    // identical ICounter.
    members.Interfaces.push_back(
        TInterfaceEntry{detail::InterfaceTypeInfo<ICounter>(),
                        [](TObject& self) -> IInterface* { return static_cast<TDelegator&>(self).Target.get(); }});
    TClassInfo& record = detail::ClassRecord<TDelegator>();
    record.Publish(std::move(members));
    return static_cast<TClass>(&record);
  }();
  return cls;
}

TTextWorld::TTextWorld() : TTextWorld(std::make_unique<TTextHost>(nullptr)) {}

// AHost must not be null, since the body uses it at once.
TTextWorld::TTextWorld(std::unique_ptr<TTextHost> AHost) : Host(std::move(AHost)) {
  Host->SetName(u"Form1");
  Host->FFirstLink.FPartner = &Host->FSecondLink;
  Host->FSecondLink.FPartner = &Host->FFirstLink;
  // The host owns these components; the world's raw pointers are valid only while Host lives.
  Button1 = OwnNamed<TButton>(Host.get(), u"Button1");
  Menu1 = OwnNamed<TMenuItem>(Host.get(), u"Menu1");
  Counter1 = OwnNamed<TCounterComponent>(Host.get(), u"Counter1");
  // This counter's Id is 1 while Counter1's is 7, so a test can tell them apart.
  SharedCounter = TIntfPtr<ICounter>(new TCounter(1));
  Shared1 = OwnNamed<TDelegator>(Host.get(), u"Shared1");
  Shared1->Target = SharedCounter;
  Shared2 = OwnNamed<TDelegator>(Host.get(), u"Shared2");
  Shared2->Target = SharedCounter;
  // FLink and FCounter keep their defaults, leaving them for tests to assign.
  Host->FButton = Button1;
  Host->FMenu = Menu1;
  List = std::make_unique<TPropertyList>(nullptr);
  List->SetRoot(Host.get());
  List->SetInstance(Host.get());
}

// Drops the list while the host it refers to still exists, whatever order the members are declared
// in.
TTextWorld::~TTextWorld() { List.reset(); }

std::vector<TProperty*> AllProperties(const TPropertyList& AList) {
  std::vector<TProperty*> out;
  for (int32_t i = 0; i < AList.Count(); ++i) {
    // The vector borrows these pointers and does not own the properties.
    TProperty* p = AList.Properties(i);
    out.push_back(p);
    // Appending here puts Padding directly before everything beneath it, ahead of the host's next
    // property. There is no cycle check, so the walk ends only because nested lists do.
    const std::vector<TProperty*> nested = AllProperties(*p->Properties());
    out.insert(out.end(), nested.begin(), nested.end());
  }
  return out;
}

} // namespace texttest
