#pragma once
// One entry per kind of value: how a value of a type renders as text and reads back, which
// texts are offered as choices, how it is written to and read from a form description, and
// how it converts to a variant. The property text, the choices, the form reader and writer
// and GetPropValue all ask this table, so adding a kind of value is one entry here.

#include <cstdint>

#include "platform/forms/form_literals.h"
#include "platform/objects/strings.h"
#include "platform/rtti/type_records.h"
#include "platform/text/text.h"
#include "platform/values/variant.h"

namespace platform {

// Where a value lives: its type, the object and property that hold it, and the root whose
// components and methods its text may name.
struct TValueSite {
  PTypeInfo Type = nullptr;
  // Without both, reads give the kind's empty value and writes do nothing.
  TObject* Instance = nullptr;
  PPropInfo Prop = nullptr;
  // Null: no component or method name resolves, and none is offered.
  TComponent* Root = nullptr;
  // WriteLiteral writes the value even when it is the default: a record's field whose new
  // record holds another value there.
  bool WriteDefault = false;

  [[nodiscard]] bool Reachable() const noexcept { return Instance && Prop; }
};

// What a value refers to, for the form reader and writer, which resolve references once the
// whole description is read and expand sub-objects where they stand. A record is held by
// value and expands in a property list through a TRecordObject, a container through a
// TContainerObject whose elements are the nested items.
enum class TValueReference : uint8_t { None, Object, Method, Record, Container };

// The items a property of the kind lists below itself.
enum class TValueItems : uint8_t { None, SetElements, VariantType };

// The operations of one kind of value. A null operation means the kind has none.
struct TValueCodec {
  // The value as text.
  String (*Text)(const TValueSite& site);
  // Converts the text and writes the value; raises (EConvertError mostly) naming the text
  // when it does not convert, and then writes nothing.
  void (*SetText)(const TValueSite& site, StringView text);
  // Appends the texts the value may take, in the order offered.
  void (*AddChoices)(const TValueSite& site, TStrings& values);
  // The value's form-description literal into Out; false when the value is the declared
  // default (or the empty value) and is not written, unless the site's WriteDefault is set.
  // Raises ENoLiteral when the value has no literal that reads back as itself.
  bool (*WriteLiteral)(const TValueSite& site, String& out);
  // Writes the value a literal stands for; raises ELiteralExpected saying what the property
  // takes. For a reference kind it only checks the literal's shape.
  void (*ReadLiteral)(const TValueSite& site, const TFormLiteral& literal);
  // The value as a variant; enumerations and sets as their names when PreferStrings is set.
  Variant (*ToVariant)(const TValueSite& site, bool preferStrings);
  TValueReference Reference = TValueReference::None;
  TValueItems Items = TValueItems::None;
  // The value as an ISO 8601 text, for the kinds that have one (dates and times); raises
  // EConvertError when the value has none that reads back as itself.
  String (*IsoText)(const TValueSite& site) = nullptr;
  // Writes the value an ISO 8601 text stands for; raises EConvertError naming the text when
  // it is none of the kind's form, and then writes nothing.
  void (*SetIsoText)(const TValueSite& site, StringView text) = nullptr;
};

// Gives a type its own entry, looked up before every built-in one: a value type of the program's
// own (a unit, an identifier, a colour scheme) is added with one entry and no change anywhere
// else. The entry must outlive every use; call it at start-up, before other threads read the
// table. Raises Exception for a null type, a second entry for the same type, or a full table.
void RegisterValueCodec(PTypeInfo type, const TValueCodec& codec);

// The entry of a type: its registered entry, else the entry of optionals or of pointers to
// records for a type that may hold nothing, by identity for the date types, by its
// bounds for UInt64, by kind otherwise (the integer entry tells the well-known integer types
// apart); an entry without operations for null or a kind without values.
[[nodiscard]] const TValueCodec& ValueCodec(PTypeInfo type) noexcept;

} // namespace platform
