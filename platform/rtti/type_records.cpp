#include "platform/rtti/type_records.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <unordered_map>

#include "platform/objects/component.h"
#include "platform/rtti/member_names.h"
#include "platform/text/exception.h"

namespace platform {
namespace {

// FNV-1a over the code units of an upper-cased name.
uint32_t NameHash(StringView upper) noexcept {
  uint32_t hash = 2166136261u;
  for (const char16_t c : upper) hash = (hash ^ c) * 16777619u;
  return hash;
}

} // namespace

String TGUID::ToString() const {
  // The text takes 38 characters and a terminator, so 40 bytes are enough. The first two bytes of
  // D4 form the fourth group, the other six the last.
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3, D4[0], D4[1], D4[2],
                D4[3], D4[4], D4[5], D4[6], D4[7]);
  return FromUtf8(buf);
}

TClassInfo::TClassInfo(StringView name, TClass parent, bool hasTypeInfo, TClass (*complete)(), TTypeKind kind)
    : FName(name), FParent(parent), FHasTypeInfo(hasTypeInfo), FComplete(complete) {
  FTypeInfo.Kind = kind;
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
  // Sorting brings equal folded names together, so one pass over neighbours finds them: Width,
  // Left, WIDTH become LEFT, WIDTH, WIDTH. The sort is stable, so the message names the pair in
  // declaration order.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (keys[i - 1].first != keys[i].first) continue;
    const ShortString& first = *keys[i - 1].second;
    const ShortString& second = *keys[i].second;
    if (first == second) throw Exception::CreateFmt(u"The class %s publishes the %s %s twice", {className, one, first});
    throw Exception::CreateFmt(u"The class %s publishes the %s %s and %s, whose names differ only in letter case",
                               {className, many, first, second});
  }
}

// Raises Exception for a name that a form description could not hold (IsMemberName), so that
// no published value is saved in a form that then fails to open.
template <class Entry>
void RefuseBadNames(const ShortString& className, StringView one, const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    if (!IsMemberName(e.Name.view()))
      throw Exception(u"The class " + className.str() + u" publishes the " + String(one) + u" " +
                      QuotedExcerpt(e.Name.view()) +
                      u", which is no name: a letter, _ or a character beyond ASCII "
                      u"comes first, then those or digits");
}

} // namespace

// Own properties replace inherited ones of the same name, letter case ignored; the names are
// upper-cased once here, so that finding a replaced entry, and every later FindProperty, is a
// look-up rather than a comparison of every name letter by letter.
void TClassInfo::Publish(Members members) {
  RefuseBadNames(FName, u"property", members.Props);
  RefuseBadNames(FName, u"method", members.Methods);
  RefuseBadNames(FName, u"field", members.Fields);
  RefuseCaseTwins(FName, u"property", u"properties", members.Props);
  RefuseCaseTwins(FName, u"method", u"methods", members.Methods);
  RefuseCaseTwins(FName, u"field", u"fields", members.Fields);
  FMembers = std::move(members);
  FTypeInfo.Data.UnitName = FMembers.UnitName;
  if (FParent) {
    const auto inherited = FParent->Properties();
    FAllProps.assign(inherited.begin(), inherited.end());
  }
  std::unordered_map<String, std::size_t> positions;
  positions.reserve(FAllProps.size() + FMembers.Props.size());
  for (std::size_t i = 0; i < FAllProps.size(); ++i) positions.emplace(AnsiUpperCase(FAllProps[i]->Name), i);
  const auto inheritedCount = static_cast<int16_t>(FAllProps.size());
  for (std::size_t i = 0; i < FMembers.Props.size(); ++i) {
    TPropInfo& prop = FMembers.Props[i];
    prop.NameIndex = static_cast<int16_t>(inheritedCount + static_cast<int16_t>(i));
    const auto [same, added] = positions.emplace(AnsiUpperCase(prop.Name), FAllProps.size());
    if (added) FAllProps.push_back(&prop);
    else FAllProps[same->second] = &prop;
  }
  std::stable_sort(FAllProps.begin(), FAllProps.end(),
                   [](PPropInfo a, PPropInfo b) { return CompareStr(a->Name, b->Name) < 0; });
  FTypeInfo.Data.PropCount = static_cast<int16_t>(FAllProps.size());
  FFolded.clear();
  FFolded.reserve(FAllProps.size());
  FFoldedSlots.assign(std::bit_ceil(FAllProps.size() * 2 + 1), 0);
  const std::size_t mask = FFoldedSlots.size() - 1;
  for (PPropInfo p : FAllProps) {
    String upper = AnsiUpperCase(p->Name);
    const uint32_t hash = NameHash(upper);
    std::size_t slot = hash & mask;
    for (; FFoldedSlots[slot] != 0; slot = (slot + 1) & mask)
      if (FFolded[FFoldedSlots[slot] - 1].Upper == upper) break;
    if (FFoldedSlots[slot] == 0) FFoldedSlots[slot] = static_cast<uint32_t>(FFolded.size() + 1);
    FFolded.push_back(FoldedName{std::move(upper), hash, p});
  }
}

void TClassInfo::Refuse(String reason) noexcept {
  FRefusal = std::move(reason);
  FRefused = true;
}

void TClassInfo::Ready() const {
  FComplete(); // returns once the registration block has run, on whichever thread ran it
  if (FRefused) [[unlikely]]
    throw Exception(FRefusal);
}

std::span<const PPropInfo> TClassInfo::Properties() const {
  Ready();
  return FAllProps;
}

// The wanted name is upper-cased into a buffer on the stack: a stored name has at most
// ShortString::MaxLength characters, so a longer one matches nothing.
PPropInfo TClassInfo::FindProperty(StringView name) const {
  Ready();
  if (name.size() > ShortString::MaxLength || FFoldedSlots.empty()) return nullptr;
  char16_t buffer[ShortString::MaxLength];
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    buffer[i] = c < 0x80 ? (c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c) : UpperChar(c);
  }
  const StringView upper(buffer, name.size());
  const uint32_t hash = NameHash(upper);
  const std::size_t mask = FFoldedSlots.size() - 1;
  for (std::size_t slot = hash & mask; FFoldedSlots[slot] != 0; slot = (slot + 1) & mask) {
    const FoldedName& entry = FFolded[FFoldedSlots[slot] - 1];
    if (entry.Hash == hash && StringView(entry.Upper) == upper) return entry.Prop;
  }
  return nullptr;
}

const void* TClassInfo::MethodAddress(StringView name) const {
  for (TClass c = this; c; c = c->FParent) {
    c->Ready();
    for (const TMethodEntry& m : c->FMembers.Methods)
      if (SameText(m.Name, name)) return &m;
  }
  return nullptr;
}

std::span<const TMethodEntry> TClassInfo::Methods() const {
  Ready();
  return FMembers.Methods;
}

ShortString TClassInfo::MethodName(const void* code) const {
  if (!code) return {};
  for (TClass c = this; c; c = c->FParent) {
    c->Ready();
    for (const TMethodEntry& m : c->FMembers.Methods)
      if (&m == code) return m.Name;
  }
  return {};
}

const TFieldEntry* TClassInfo::FindField(StringView name) const {
  for (TClass c = this; c; c = c->FParent) {
    c->Ready();
    for (const TFieldEntry& f : c->FMembers.Fields)
      if (SameText(f.Name, name)) return &f;
  }
  return nullptr;
}

const TInterfaceEntry* TClassInfo::FindInterface(const TGUID& guid) const {
  for (TClass c = this; c; c = c->FParent) {
    c->Ready();
    for (const TInterfaceEntry& e : c->FMembers.Interfaces)
      if (e.Interface->Data.Guid == guid) return &e;
  }
  return nullptr;
}

bool TClassInfo::CanCreate() const {
  Ready();
  return FMembers.Create != nullptr;
}

TComponent* TClassInfo::CreateComponent(TComponent* owner) const {
  // CanCreate calls FComplete before FMembers.Create is read. An ancestor's Create is not used.
  return CanCreate() ? FMembers.Create(owner) : nullptr;
}

TComponent* TClassInfo::ConstructComponent(TComponent* owner) const {
  return CanCreate() && FMembers.Construct ? FMembers.Construct(owner) : nullptr;
}

} // namespace platform
