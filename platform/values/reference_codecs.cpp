// The value codecs of references: objects (components by name, other objects by object
// number), events (by the name of a published method of the root) and interfaces (by the name
// of the root's component that gives them).
#include "platform/objects/component.h"
#include "platform/text/nearest_name.h"
#include "platform/text/numbers.h"
#include "platform/values/detail/codec_entries.h"
#include "platform/values/menu_item.h"

namespace platform::detail {
namespace {

// Whether the type is the class of Ancestor or one derived from it.
bool IsClassOf(PTypeInfo type, PTypeInfo ancestor) noexcept {
  for (; type; type = type->Kind == tkClass ? type->Data.ParentInfo : nullptr)
    if (type == ancestor) return true;
  return false;
}

bool IsComponentType(PTypeInfo type) { return IsClassOf(type, TComponent::StaticClass()->ClassInfo()); }

// Whether the object is of the property's class: its class's type information descends from it.
bool IsCompatible(const TValueSite& s, const TObject* object) noexcept {
  return object && IsClassOf(object->ClassType()->ClassInfo(), s.Type);
}

TObject* SiteObject(const TValueSite& s) { return s.Reachable() ? GetObjectProp(s.Instance, s.Prop) : nullptr; }
void SetSiteObject(const TValueSite& s, TObject* object) {
  if (s.Reachable()) SetObjectProp(s.Instance, s.Prop, object);
}

// Objects.

String ObjectText(const TValueSite& s) {
  if (IsComponentType(s.Type)) {
    const TComponent* component = ObjectAs<TComponent>(SiteObject(s));
    return component ? component->Name() : String();
  }
  return IntToStr(SiteOrd(s));
}

// The object that a number written to an object property of a class that is no component
// stands for. 0 is none; any other number must name a live object of the property's class,
// and the object the property holds always counts.
TObject* ObjectOfNumber(const TValueSite& s, StringView text) {
  const int32_t number = StrToInt(text);
  if (number == 0) return nullptr;
  TObject* held = SiteObject(s);
  if (held && held->ObjectNumber() == number) return held;
  TObject* object = TObject::FindObject(number);
  if (!object) throw EConvertError(u"No live object has the number " + IntToStr(number));
  if (!IsCompatible(s, object))
    throw EConvertError(u"The object " + IntToStr(number) + u" of class " + object->ClassName().str() + u" is not a " +
                        s.Type->Name.str());
  return object;
}

// A component-valued property takes the root's own name or the name of a component the root
// owns (letter case ignored), as a form description names them; the empty text clears it.
// Without a root nothing is written.
void SetComponentText(const TValueSite& s, StringView text) {
  TComponent* root = s.Root;
  if (!root) return;
  if (text.empty()) return SetSiteObject(s, nullptr);
  TComponent* component = FindRootOrComponent(*root, text);
  if (!component) {
    TNearestName nearest(text);
    if (IsCompatible(s, root)) nearest.Consider(root->Name());
    for (int32_t i = 0; i < root->ComponentCount(); ++i) {
      const TComponent* candidate = root->Components(i);
      if (IsCompatible(s, candidate)) nearest.Consider(candidate->Name());
    }
    throw EConvertError(Quoted(text) + u" is not the name of a component" + nearest.Suggestion());
  }
  SetSiteObject(s, component);
}

// A menu item property is not written through text.
void SetObjectText(const TValueSite& s, StringView text) {
  if (IsClassOf(s.Type, TMenuItem::StaticClass()->ClassInfo())) return;
  if (IsComponentType(s.Type)) return SetComponentText(s, text);
  SetSiteObject(s, ObjectOfNumber(s, text));
}

// The named components of the root that are of the property's class.
void AddObjectChoices(const TValueSite& s, TStrings& values) {
  const TComponent* root = s.Root;
  if (!root) return;
  for (int32_t i = 0; i < root->ComponentCount(); ++i) {
    const TComponent* component = root->Components(i);
    if (IsCompatible(s, component) && !component->Name().empty()) values.Add(component->Name());
  }
}

void ReadReferenceLiteral(const TValueSite& s, const TFormLiteral& literal) {
  if (literal.Kind == TFormLiteral::lkIdent) return;
  throw ELiteralExpected(s.Type->Kind == tkClass ? u"a component name or nil" : u"a method name or nil");
}

// As an object number.
Variant ObjectVariant(const TValueSite& s, bool) { return Variant::FromInteger(GetOrdProp(s.Instance, s.Prop)); }

// Events.

TMethod SiteMethod(const TValueSite& s) { return s.Reachable() ? GetMethodProp(s.Instance, s.Prop) : TMethod{}; }

String MethodText(const TValueSite& s) { return s.Root ? s.Root->MethodName(SiteMethod(s).Code).str() : String(); }

// An event takes the name of a published method of the root (letter case ignored), with the
// root as data object; the empty text clears it. Without a root nothing is written.
void SetMethodText(const TValueSite& s, StringView text) {
  TComponent* root = s.Root;
  if (!root) return;
  const void* code = text.empty() ? nullptr : root->MethodAddress(text);
  if (!code && !text.empty()) {
    TNearestName nearest(text);
    const void* signature = s.Type->Data.Signature;
    for (TClass c = root->ClassType(); c; c = c->ClassParent())
      for (const TMethodEntry& method : c->Methods())
        if (method.Signature == signature) nearest.Consider(method.Name.view());
    throw EConvertError(Quoted(text) + u" is not the name of a published method" + nearest.Suggestion());
  }
  if (s.Reachable()) SetMethodProp(s.Instance, s.Prop, TMethod{code, root});
}

// A handler is written by the name of the root's published method it calls, bound to the root.
bool WriteMethodLiteral(const TValueSite& s, String& out) {
  const TMethod m = GetMethodProp(s.Instance, s.Prop);
  if (!m.Code) {
    if (s.WriteDefault) out = u"nil";
    return s.WriteDefault;
  }
  const TComponent& root = *s.Root;
  out = root.MethodName(m.Code).str();
  if (out.empty()) throw ENoLiteral(u"its handler is no published method of " + root.ClassName().str());
  if (m.Data != &root) throw ENoLiteral(u"its handler " + out + u" is bound to another object than " + root.Name());
  if (SameText(out, u"nil")) throw ENoLiteral(u"it refers to " + out + u", a name that reads back as nil");
  return true;
}

// Interfaces.

// The name of the last component the root owns that gives the very interface the property
// holds; empty when none does.
String InterfaceText(const TValueSite& s) {
  const TComponent* root = s.Root;
  if (!root || !s.Reachable()) return {};
  const IInterfacePtr held = GetInterfaceProp(s.Instance, s.Prop);
  if (!held) return {};
  const TGUID& guid = s.Type->Data.Guid;
  String name;
  for (int32_t i = 0; i < root->ComponentCount(); ++i) {
    TComponent* component = root->Components(i);
    IInterfacePtr given;
    if (component && component->GetInterface(guid, given) && given == held) name = component->Name();
  }
  return name;
}

// The interface that the named component of the root gives. The empty text, which an interface
// no component gives reads as, changes nothing; a name of no component that gives the
// interface is refused, naming the nearest one that does.
void SetInterfaceText(const TValueSite& s, StringView text) {
  const TComponent* root = s.Root;
  if (!root || text.empty()) return;
  const TGUID& guid = s.Type->Data.Guid;
  TComponent* component = root->FindComponent(text);
  IInterfacePtr given;
  if (!component || !component->GetInterface(guid, given)) {
    TNearestName nearest(text);
    for (int32_t i = 0; i < root->ComponentCount(); ++i) {
      TComponent* candidate = root->Components(i);
      IInterfacePtr intf;
      if (candidate && candidate->GetInterface(guid, intf)) nearest.Consider(candidate->Name());
    }
    throw EConvertError(Quoted(text) + u" is not the name of a component that gives " + s.Type->Name.str() +
                        nearest.Suggestion());
  }
  if (s.Reachable()) SetInterfaceProp(s.Instance, s.Prop, given);
}

void AddInterfaceChoices(const TValueSite& s, TStrings& values) {
  const TComponent* root = s.Root;
  if (!root) return;
  for (int32_t i = 0; i < root->ComponentCount(); ++i) {
    TComponent* component = root->Components(i);
    if (!component) continue;
    IInterfacePtr intf;
    if (component->GetInterface(s.Type->Data.Guid, intf) && !component->Name().empty()) values.Add(component->Name());
  }
}

bool WriteInterfaceLiteral(const TValueSite& s, String&) {
  if (!GetInterfaceProp(s.Instance, s.Prop)) return false;
  throw ENoLiteral(u"an interface has no form-description text");
}

Variant InterfaceVariant(const TValueSite& s, bool) {
  return Variant::FromInterface(GetInterfaceProp(s.Instance, s.Prop));
}

} // namespace

const TValueCodec ObjectCodec{&ObjectText,           &SetObjectText, &AddObjectChoices,      nullptr,
                              &ReadReferenceLiteral, &ObjectVariant, TValueReference::Object};
const TValueCodec MethodCodec{&MethodText, &SetMethodText,         nullptr, &WriteMethodLiteral, &ReadReferenceLiteral,
                              nullptr,     TValueReference::Method};
const TValueCodec InterfaceCodec{&InterfaceText,         &SetInterfaceText, &AddInterfaceChoices,
                                 &WriteInterfaceLiteral, nullptr,           &InterfaceVariant};

} // namespace platform::detail
