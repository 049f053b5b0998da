#pragma once
// Custom properties: a record per property that a class does not publish (or that stands in
// for one it does), whose value is read and written as text by two routines.

#include "platform/objects/object.h"
#include "platform/rtti/property_metadata.h"
#include "platform/rtti/type_records.h"

namespace proplist {

class TProperty;

// Reads a custom property's value as text.
using TGetPropertyValue = platform::String (*)(platform::TObject* AInstance, TProperty* Prop);
// Writes a custom property's value from text.
using TSetPropertyValue = void (*)(platform::TObject* AInstance, TProperty* Prop, const platform::String& Value);

// One registered custom property. Freeing it frees nothing else.
class TCustomPropData : public platform::TObject {
  PLATFORM_CLASS_NO_TYPEINFO(TCustomPropData, platform::TObject)
public:
  TCustomPropData(platform::TClass AInstanceType, const platform::ShortString& APropName, platform::PTypeInfo APropType,
                  bool ADescendants, TGetPropertyValue AGetProc, TSetPropertyValue ASetProc);

  platform::TClass InstanceType;
  platform::ShortString PropName;
  platform::PTypeInfo PropType;
  bool Descendants;
  TGetPropertyValue GetProc;
  TSetPropertyValue SetProc;
  // What editors show besides the value, set after registering (record->Metadata.Category = ...);
  // a range (integer, 64-bit integer and float types) refuses a text outside it before SetProc runs.
  platform::TPropertyMetadata Metadata;
};

// Appends a record to the registry and returns it. Raises platform::Exception when the
// class, name, type or a routine is missing, or when the class already has a record of that
// name (letter case ignored). Lists show the record after their next Update.
TCustomPropData* RegisterCustomProperty(platform::TClass AInstanceType, const platform::ShortString& APropName,
                                        platform::PTypeInfo APropType, bool ADescendants, TGetPropertyValue AGetProc,
                                        TSetPropertyValue ASetProc);

// Frees every record of the registry, from position 0 upward, and empties it. Lists built
// before must be rebuilt or freed before their custom property objects are used again.
void UnregisterCustomProperties();

} // namespace proplist
