// The value codecs of values that may hold nothing. An optional shows its value's text, or the
// empty text for none, and goes through its value's entry for everything else; none is left
// out of a form description. A pointer to a record shows the empty text for none and the
// record's type otherwise; its record is reached as a nested list. A smart pointer to an object
// shows the same texts and literals, its object reached as a sub-object is.
#include "platform/text/exception.h"
#include "platform/values/detail/codec_entries.h"

namespace platform::detail {
namespace {

const TValueCodec& HeldCodec(const TValueSite& s) { return ValueCodec(s.Type->Data.HeldType); }

// The site of the value the optional holds: the same property, read as its value's type.
TValueSite HeldSite(const TValueSite& s) {
  TValueSite held = s;
  held.Type = s.Type->Data.HeldType;
  return held;
}

bool Holds(const TValueSite& s) { return s.Reachable() && PropHoldsValue(s.Instance, s.Prop); }

String PropertyName(const TValueSite& s) { return s.Prop ? s.Prop->Name.str() : String(u"value"); }

// Optional values.

String OptionalText(const TValueSite& s) {
  const TValueCodec& held = HeldCodec(s);
  return Holds(s) && held.Text ? held.Text(HeldSite(s)) : String();
}

// The empty text makes the optional none; any other is its value's text, refused as that
// value refuses it, with the property named.
void SetOptionalText(const TValueSite& s, StringView text) {
  if (!s.Reachable()) return;
  if (text.empty()) return ClearPropValue(s.Instance, s.Prop);
  const TValueCodec& held = HeldCodec(s);
  if (!held.SetText) return;
  try {
    held.SetText(HeldSite(s), text);
  } catch (const EConvertError& e) {
    throw EConvertError(u"Property " + PropertyName(s) + u": " + e.Message());
  }
}

// None first, then the value's choices; nothing when the value offers none.
void AddOptionalChoices(const TValueSite& s, TStrings& values) {
  const TValueCodec& held = HeldCodec(s);
  if (!held.AddChoices) return;
  TStringList offered;
  held.AddChoices(HeldSite(s), offered);
  if (offered.Count() == 0) return;
  values.Add(String());
  for (int32_t i = 0; i < offered.Count(); ++i) values.Add(offered.Get(i));
}

// A value the optional holds is always written, its type's default and empty value too, since
// an absent statement reads as none; none is written as nil only where the site asks for the
// default to be written (a new object holds a value there).
bool WriteOptionalLiteral(const TValueSite& s, String& out) {
  if (!Holds(s)) {
    if (s.WriteDefault) out = u"nil";
    return s.WriteDefault;
  }
  const TValueCodec& held = HeldCodec(s);
  if (!held.WriteLiteral) throw ENoLiteral(s.Type->Name.str() + u" has no form-description literal");
  TValueSite site = HeldSite(s);
  site.WriteDefault = true;
  if (held.WriteLiteral(site, out)) return true;
  throw ENoLiteral(u"the value of " + s.Type->Name.str() + u" has no literal");
}

// nil is none; any other literal is the value's.
void ReadOptionalLiteral(const TValueSite& s, const TFormLiteral& literal) {
  if (literal.Kind == TFormLiteral::lkIdent && SameText(literal.Text, u"nil"))
    return ClearPropValue(s.Instance, s.Prop);
  const TValueCodec& held = HeldCodec(s);
  if (!held.ReadLiteral) throw ELiteralExpected(u"nil");
  held.ReadLiteral(HeldSite(s), literal);
}

Variant OptionalVariant(const TValueSite& s, bool preferStrings) {
  const TValueCodec& held = HeldCodec(s);
  if (!Holds(s) || !held.ToVariant) return Variant::Null();
  return held.ToVariant(HeldSite(s), preferStrings);
}

// Pointers to records.

String RecordName(const TValueSite& s) { return u"(" + s.Type->Data.ClassType->ClassName().str() + u")"; }

String PointerText(const TValueSite& s) { return Holds(s) ? RecordName(s) : String(); }

// The empty text clears the pointer; the record's name, "(Vec3)", makes a default-constructed
// record for a pointer that owns it and keeps one that is there; any other text is refused.
void SetPointerText(const TValueSite& s, StringView text) {
  if (!s.Reachable()) return;
  if (text.empty()) return ClearPropValue(s.Instance, s.Prop);
  if (SameText(text, RecordName(s))) {
    if (!PropHoldsValue(s.Instance, s.Prop)) CreatePropValue(s.Instance, s.Prop);
    return;
  }
  throw EPropertyError(u"Property " + PropertyName(s) + u" cannot take " + Quoted(text) +
                       u": it points to a record, set its fields (the empty text clears it)");
}

// None and, for a pointer that owns its record, a new record.
void AddPointerChoices(const TValueSite& s, TStrings& values) {
  values.Add(String());
  if (s.Type->Data.Holding == THolding::OwnedPointer) values.Add(RecordName(s));
}

// A pointer that owns its record is written as the record's type name when it holds one, its
// fields following as dotted statements; none is left out (nil where the site asks for the
// default to be written), and so is a pointer that does not own its record (its owner saves it).
bool WritePointerLiteral(const TValueSite& s, String& out) {
  if (s.Type->Data.Holding != THolding::OwnedPointer) return false;
  if (!PropHoldsValue(s.Instance, s.Prop)) {
    if (s.WriteDefault) out = u"nil";
    return s.WriteDefault;
  }
  out = s.Type->Data.ClassType->ClassName().str();
  return true;
}

// nil clears the pointer; the record's type name gives it a new default-constructed record (the
// class name, a new object).
void ReadPointerLiteral(const TValueSite& s, const TFormLiteral& literal) {
  const String& name = s.Type->Data.ClassType->ClassName().str();
  const bool owned = s.Type->Data.Holding == THolding::OwnedPointer;
  if (literal.Kind == TFormLiteral::lkIdent && SameText(literal.Text, u"nil"))
    return ClearPropValue(s.Instance, s.Prop);
  if (owned && literal.Kind == TFormLiteral::lkIdent && SameText(literal.Text, name))
    return CreatePropValue(s.Instance, s.Prop);
  throw ELiteralExpected(owned ? u"nil or " + name : String(u"nil"));
}

} // namespace

const TValueCodec OptionalCodec{&OptionalText,         &SetOptionalText,     &AddOptionalChoices,
                                &WriteOptionalLiteral, &ReadOptionalLiteral, &OptionalVariant};
const TValueCodec RecordPointerCodec{&PointerText,        &SetPointerText, &AddPointerChoices,     &WritePointerLiteral,
                                     &ReadPointerLiteral, nullptr,         TValueReference::Record};
// A smart pointer to an object: as a pointer that owns its record, its object reached as a
// sub-object's is.
const TValueCodec ObjectPointerCodec{&PointerText,        &SetPointerText, &AddPointerChoices,     &WritePointerLiteral,
                                     &ReadPointerLiteral, nullptr,         TValueReference::Object};

} // namespace platform::detail
