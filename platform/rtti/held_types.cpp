/*
 * Builds the type information of optionals and pointers. Optionals and object pointers start as a
 * full copy of the held type's information and then replace its name and holding, while a record
 * pointer starts blank.
 */
#include "platform/rtti/type_declarations.h"
#include "platform/text/exception.h"

namespace platform::detail {

TTypeInfo MakeOptionalType(PTypeInfo held) {
  TTypeInfo info = *held;
  info.Name = u"optional<" + held->Name.str() + u">";
  info.Data.Holding = THolding::Optional;
  // Kept as a pointer, so the held type must outlive this one.
  info.Data.HeldType = held;
  return info;
}

TTypeInfo MakeRecordPointerType(StringView form, TClass record, THolding holding) {
  TTypeInfo info;
  info.Kind = tkPointer;
  info.Name = Format(form, {record->ClassName().view()});
  info.Data.ClassType = record;
  info.Data.Holding = holding;
  info.Data.HeldType = record->ClassInfo();
  return info;
}

TTypeInfo MakeObjectPointerType(StringView form, TClass objectClass) {
  TTypeInfo info = *objectClass->ClassInfo();
  info.Name = Format(form, {objectClass->ClassName().view()});
  info.Data.Holding = THolding::OwnedPointer;
  info.Data.HeldType = objectClass->ClassInfo();
  return info;
}

} // namespace platform::detail
