/*
 * Builds the type name of a container and raises the errors that the container templates in the
 * header share. Text that does not read as a key raises EConvertError; a readable key that is
 * missing or already taken raises EPropertyError.
 */
#include "platform/rtti/container_types.h"

#include "platform/text/exception.h"

namespace platform::detail {

void ThrowNotAContainer(PTypeInfo type, const TObject& object) {
  throw EPropertyError(u"An element of " + type->Name.str() + u" was reached through an object of class " +
                       object.ClassName().str());
}

void ThrowKeyExists(PTypeInfo type, StringView key) {
  throw EPropertyError(u"The map " + type->Name.str() + u" holds the key " + QuotedExcerpt(key) + u" already");
}

void ThrowNoKey(PTypeInfo type, StringView key) {
  throw EPropertyError(u"The map " + type->Name.str() + u" holds no key " + QuotedExcerpt(key));
}

void ThrowNotAKey(PTypeInfo keyType, StringView text) {
  throw EConvertError(QuotedExcerpt(text) + u" is not a key of type " + keyType->Name.str());
}

ShortString ContainerName(const char16_t* templateName, bool isMap, PTypeInfo key, PTypeInfo element,
                          int32_t fixedCount) {
  String name = templateName ? String(templateName) : String(isMap ? u"map" : u"sequence");
  name += u'<';
  // Only a map passes a key type; a sequence passes null and its name starts with the element.
  if (key) {
    name += key->Name.view();
    name += u", ";
  }
  name += element->Name.view();
  // A count of 0 is still written, and -1 leaves it out: an array of four Single gives
  // "array<Single, 4>", a vector "vector<Single>".
  if (fixedCount >= 0) {
    name += u", ";
    name += IntToStr(fixedCount);
  }
  name += u'>';
  return ShortString(name);
}

} // namespace platform::detail
