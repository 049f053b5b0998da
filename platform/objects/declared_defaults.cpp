/*
 * Walks the published properties of a new object and of the sub-objects it holds, comparing each
 * declared ordinal default with the value read through the property. DifferingDefaults starts the
 * walk with the class name as path and gathers one text per difference. The checks turn a
 * non-empty list into one exception, the class version after making a component of its own.
 */
#include "platform/objects/declared_defaults.h"

#include <algorithm>

#include "platform/rtti/type_service.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

// The ordinal value of a property that declares a default, or false for a kind without one.
bool OrdinalValue(TObject& instance, PPropInfo prop, int64_t& value) {
  switch (prop->PropType->Kind) {
  case tkInteger:
  case tkChar:
  case tkWChar:
  case tkEnumeration:
  case tkSet:
    value = GetOrdProp(&instance, prop);
    return true;
  case tkInt64:
    value = GetInt64Prop(&instance, prop);
    return true;
  default:
    return false;
  }
}

void Collect(TObject& instance, const String& path, std::vector<const TObject*>& expanding, std::vector<String>& out) {
  expanding.push_back(&instance);
  std::vector<PPropInfo> props(instance.ClassType()->Properties().begin(), instance.ClassType()->Properties().end());
  std::stable_sort(props.begin(), props.end(), [](PPropInfo a, PPropInfo b) { return a->NameIndex < b->NameIndex; });
  for (PPropInfo prop : props) {
    if (!prop->GetProc) continue;
    const String name = path + u"." + prop->Name.str();
    if (prop->PropType->Kind == tkClass) {
      TObject* object = GetObjectProp(&instance, prop);
      // Only objects on the way down from the root count as expanding: a sub-object that refers
      // back to its holder is not entered again, while one held by two properties is reported
      // under both paths.
      if (object && !ObjectAs<TComponent>(object) &&
          std::find(expanding.begin(), expanding.end(), object) == expanding.end())
        Collect(*object, name, expanding, out);
      continue;
    }
    int64_t value = 0;
    // The tests run from left to right, so a property without a declared default is not read here.
    // With 42 declared, a held 42 is passed over and a held 0 is reported.
    if (prop->Default == NoDefault || !OrdinalValue(instance, prop, value) || value == prop->Default) continue;
    out.push_back(name + u" declares " + IntToStr(prop->Default) + u", a new one holds " + IntToStr(value));
  }
  expanding.pop_back();
}

} // namespace

std::vector<String> DifferingDefaults(TObject& ANew) {
  std::vector<String> out;
  std::vector<const TObject*> expanding;
  Collect(ANew, ANew.ClassName().str(), expanding, out);
  return out;
}

void CheckDeclaredDefaults(TObject& ANew) {
  const std::vector<String> differing = DifferingDefaults(ANew);
  if (differing.empty()) return;
  String message = u"Declared defaults that a new " + ANew.ClassName().str() + u" does not hold: ";
  for (std::size_t i = 0; i < differing.size(); ++i) message += (i ? u"; " : u"") + differing[i];
  throw Exception(message);
}

void CheckDeclaredDefaults(TClass AClass) {
  if (!AClass) throw Exception(u"CheckDeclaredDefaults: no class was given");
  // The owner is null, so this pointer alone frees the component, also when the check raises.
  const std::unique_ptr<TComponent> made(AClass->ConstructComponent(nullptr));
  if (!made)
    throw Exception(u"CheckDeclaredDefaults: the class " + AClass->ClassName().str() + u" cannot be made by name");
  CheckDeclaredDefaults(*made);
}

} // namespace platform
