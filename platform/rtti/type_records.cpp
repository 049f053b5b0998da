#include "platform/rtti/type_records.h"

#include <algorithm>
#include <cstdio>

#include "platform/objects/component.h"
#include "platform/text/exception.h"

namespace platform {

String TGUID::ToString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3, D4[0], D4[1], D4[2],
                D4[3], D4[4], D4[5], D4[6], D4[7]);
  return FromUtf8(buf);
}

TClassInfo::TClassInfo(StringView name, TClass parent, bool hasTypeInfo, TClass (*complete)())
    : FName(name), FParent(parent), FHasTypeInfo(hasTypeInfo), FComplete(complete) {
  FTypeInfo.Kind = tkClass;
  FTypeInfo.Name = FName;
  FTypeInfo.Data.ClassType = this;
  for (TClass p = parent; p; p = p->ClassParent()) {
    if (p->ClassInfo()) {
      FTypeInfo.Data.ParentInfo = p->ClassInfo();
      break;
    }
  }
}

bool TClassInfo::InheritsFrom(TClass ancestor) const noexcept {
  for (TClass c = this; c; c = c->FParent)
    if (c == ancestor) return true;
  return false;
}

namespace {

// Raises Exception when two of the names are the same without regard to letter case: look-ups
// by name ignore case, so one of the two could never be reached.
template <class Entry>
void RefuseCaseTwins(const ShortString& className, StringView one, StringView many, const std::vector<Entry>& entries) {
  std::vector<std::pair<String, const ShortString*>> keys;
  keys.reserve(entries.size());
  for (const Entry& e : entries) keys.emplace_back(AnsiUpperCase(e.Name), &e.Name);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i - 1].first != keys[i].first) continue;
    const ShortString& first = *keys[i - 1].second;
    const ShortString& second = *keys[i].second;
    if (first == second)
      throw Exception::CreateFmt(u"The class %s publishes the %s %s twice", {className, one, first});
    throw Exception::CreateFmt(u"The class %s publishes the %s %s and %s, whose names differ only in letter case",
                               {className, many, first, second});
  }
}

} // namespace

void TClassInfo::Publish(Members members) {
  RefuseCaseTwins(FName, u"property", u"properties", members.Props);
  RefuseCaseTwins(FName, u"method", u"methods", members.Methods);
  RefuseCaseTwins(FName, u"field", u"fields", members.Fields);
  FMembers = std::move(members);
  FTypeInfo.Data.UnitName = FMembers.UnitName;
  if (FParent) {
    const auto inherited = FParent->Properties();
    FAllProps.assign(inherited.begin(), inherited.end());
  }
  const auto inheritedCount = static_cast<int16_t>(FAllProps.size());
  for (std::size_t i = 0; i < FMembers.Props.size(); ++i) {
    TPropInfo& prop = FMembers.Props[i];
    prop.NameIndex = static_cast<int16_t>(inheritedCount + static_cast<int16_t>(i));
    auto same = std::find_if(FAllProps.begin(), FAllProps.end(), [&](PPropInfo p) { return SameText(p->Name, prop.Name); });
    if (same != FAllProps.end())
      *same = &prop;
    else
      FAllProps.push_back(&prop);
  }
  std::stable_sort(FAllProps.begin(), FAllProps.end(),
                   [](PPropInfo a, PPropInfo b) { return CompareStr(a->Name, b->Name) < 0; });
  FTypeInfo.Data.PropCount = static_cast<int16_t>(FAllProps.size());
}

std::span<const PPropInfo> TClassInfo::Properties() const {
  FComplete();
  return FAllProps;
}

PPropInfo TClassInfo::FindProperty(StringView name) const {
  for (PPropInfo p : Properties())
    if (SameText(p->Name, name)) return p;
  return nullptr;
}

const void* TClassInfo::MethodAddress(StringView name) const {
  for (TClass c = this; c; c = c->FParent) {
    c->FComplete();
    for (const TMethodEntry& m : c->FMembers.Methods)
      if (SameText(m.Name, name)) return &m;
  }
  return nullptr;
}

std::span<const TMethodEntry> TClassInfo::Methods() const {
  FComplete();
  return FMembers.Methods;
}

ShortString TClassInfo::MethodName(const void* code) const {
  if (!code) return {};
  for (TClass c = this; c; c = c->FParent) {
    c->FComplete();
    for (const TMethodEntry& m : c->FMembers.Methods)
      if (&m == code) return m.Name;
  }
  return {};
}

const TFieldEntry* TClassInfo::FindField(StringView name) const {
  for (TClass c = this; c; c = c->FParent) {
    c->FComplete();
    for (const TFieldEntry& f : c->FMembers.Fields)
      if (SameText(f.Name, name)) return &f;
  }
  return nullptr;
}

const TInterfaceEntry* TClassInfo::FindInterface(const TGUID& guid) const {
  for (TClass c = this; c; c = c->FParent) {
    c->FComplete();
    for (const TInterfaceEntry& e : c->FMembers.Interfaces)
      if (e.Interface->Data.Guid == guid) return &e;
  }
  return nullptr;
}

bool TClassInfo::CanCreate() const {
  FComplete();
  return FMembers.Create != nullptr;
}

TComponent* TClassInfo::CreateComponent(TComponent* owner) const {
  return CanCreate() ? FMembers.Create(owner) : nullptr;
}

} // namespace platform
