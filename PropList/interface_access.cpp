// An accessor record says whether it is a field, a virtual method or a static method, and its
// interface record holds one typed entry point per shape. A field is loaded or stored as is;
// a method is called with the property's index when it has one. Member pointers already
// dispatch virtually, so a virtual and a static method are called the same way. Only entry
// points made for an interface-valued member are ever called: an accessor of another kind has
// no interface record, and a shape the record lacks is refused.
#include "PropList/interface_access.h"

#include "platform/text/exception.h"

namespace proplist::detail {

using namespace platform;

namespace {

[[noreturn]] void Fail(PPropInfo PropInfo, StringView what) {
  throw EPropertyError(u"Property " + PropInfo->Name.str() + u" " + String(what));
}

// The interface record of an accessor, after checking instance and property information.
const TInterfaceAccess& InterfaceRecord(TObject* Instance, PPropInfo PropInfo, const TAccessor* Accessor,
                                        StringView missing) {
  if (!PropInfo) throw EPropertyError(u"No property information was given");
  if (!Instance) Fail(PropInfo, u"was asked of no object");
  if (!Accessor) Fail(PropInfo, missing);
  if (!Accessor->Interface) Fail(PropInfo, u"has no interface accessor");
  if (Accessor->Kind != akField && Accessor->Kind != akVirtualMethod && Accessor->Kind != akStaticMethod)
    Fail(PropInfo, u"has an accessor of unknown kind");
  return *Accessor->Interface;
}

[[noreturn]] void NoEntryPoint(PPropInfo PropInfo) { Fail(PropInfo, u"has no interface accessor of this shape"); }

} // namespace

IInterfacePtr GetInterfaceProperty(TObject* Instance, PPropInfo PropInfo) {
  const TAccessor* Getter = PropInfo ? PropInfo->GetProc : nullptr;
  const TInterfaceAccess& access = InterfaceRecord(Instance, PropInfo, Getter, u"cannot be read");
  if (Getter->Kind == akField) {
    if (!access.FieldLoad) NoEntryPoint(PropInfo);
    return access.FieldLoad(*Instance);
  }
  if (PropInfo->Index == NoIndex) {
    if (!access.Get) NoEntryPoint(PropInfo);
    return access.Get(*Instance);
  }
  if (!access.GetIndexed) NoEntryPoint(PropInfo);
  return access.GetIndexed(*Instance, PropInfo->Index);
}

void SetInterfaceProperty(TObject* Instance, PPropInfo PropInfo, const IInterfacePtr& Value) {
  const TAccessor* Setter = PropInfo ? PropInfo->SetProc : nullptr;
  const TInterfaceAccess& access = InterfaceRecord(Instance, PropInfo, Setter, u"is read-only");
  if (Setter->Kind == akField) {
    if (!access.FieldStore) NoEntryPoint(PropInfo);
    access.FieldStore(*Instance, Value);
    return;
  }
  if (PropInfo->Index == NoIndex) {
    if (!access.Set) NoEntryPoint(PropInfo);
    access.Set(*Instance, Value);
    return;
  }
  if (!access.SetIndexed) NoEntryPoint(PropInfo);
  access.SetIndexed(*Instance, PropInfo->Index, Value);
}

} // namespace proplist::detail
