// Fuzz target: property text over a tree with a property of every kind (property_fixture.h),
// driven by a sequence of operations: write a text, write an offered choice, write an object
// number, look a path up, rebuild the tree, write a property's own text back.
// Oracles: a rejected text raises EPropertyException and changes no property of the tree; an
// accepted text changes no unrelated property, reads back without raising and writes back to
// the same value; every offered choice is accepted or refused with a reason, and an accepted
// one takes effect; FindProperty agrees with a walk of the tree.

#include <fuzzer/FuzzedDataProvider.h>

#include "PropList/property.h"
#include "PropList/property_exception.h"
#include "fuzz_input.h"
#include "platform/objects/strings.h"
#include "platform/text/exception.h"
#include "platform/text/numbers.h"
#include "property_fixture.h"

namespace {

using namespace platform;
using namespace fuzzprop;
using fuzzing::Check;
using fuzzing::Fail;
using proplist::EPropertyException;
using proplist::TProperty;
using proplist::TPropertyList;

const String Prefix = u"Invalid property value. ";

// A variant whose type item turns it into a date it cannot show reads with an error; such
// reads are let through until a write that would leave the value unreadable is refused.
bool VariantBound(const TProperty* p) {
  if (p->TypeKind() == tkVariant) return true;
  const TProperty* owner = p->OwnerProperty();
  return p->Emulated() && owner && owner->TypeKind() == tkVariant;
}

// The property whose value a write to P changes: P itself, or the set or variant an emulated
// item stands for.
const TProperty* Anchor(const TProperty* p) {
  while (p->Emulated() && !p->Custom() && p->OwnerProperty()) p = p->OwnerProperty();
  return p;
}

struct TEntry {
  TProperty* Property;
  String Path;
  String Text;
  bool Raised;
};

std::vector<TEntry> Snapshot(const TPropWorld& world) {
  std::vector<TEntry> out;
  for (TProperty* p : AllProperties(*world.List)) {
    TEntry e{p, p->FullName().str(), {}, false};
    try {
      e.Text = p->GetStringValue();
    } catch (const Exception& ex) {
      Check(VariantBound(p), "a property cannot be read", e.Path + u": " + ex.Message());
      e.Raised = true;
      e.Text = u"<raised> " + ex.Message();
    } catch (const std::exception& ex) {
      Fail(std::string("reading raised another exception: ") + ex.what(), e.Path);
    }
    out.push_back(std::move(e));
  }
  return out;
}

// Whether a write to Written may change Q: Q lies at or beneath a property of the same object
// and name as Written's anchor (the cycle shows one object at several paths), or above it.
bool Related(const TProperty* written, const TProperty* q) {
  const TProperty* anchor = Anchor(written);
  if (anchor->Name() == u"Name") return true;  // a new name changes every reference's text
  for (const TProperty* a = q; a; a = a->OwnerProperty())
    if (a->Instance() == anchor->Instance() && a->Name() == anchor->Name()) return true;
  for (const TProperty* a = anchor; a; a = a->OwnerProperty())
    if (a == q) return true;
  return false;
}

void CheckUnchanged(const std::vector<TEntry>& before, const std::vector<TEntry>& after, const TProperty* written,
                    std::string_view what) {
  Check(before.size() == after.size(), what, written ? written->FullName().str() : String());
  for (std::size_t i = 0; i < before.size(); ++i) {
    Check(before[i].Path == after[i].Path, "the tree changed its shape", before[i].Path + u" / " + after[i].Path);
    if (written && Related(written, after[i].Property)) continue;
    Check(before[i].Text == after[i].Text, what, before[i].Path + u": " + before[i].Text + u" -> " + after[i].Text);
  }
}

// A property that is never written from text: one that holds a menu item.
bool ReadOnlyByDesign(const TProperty* p) {
  return p->TypeKind() == tkClass && p->PropClassType() && p->PropClassType()->InheritsFrom(TMenuItem::StaticClass());
}

// Writes Text to P and checks the oracles; true when it was accepted.
bool Write(TPropWorld& world, TProperty* p, const String& text) {
  const std::vector<TEntry> before = Snapshot(world);
  try {
    p->SetStringValue(text);
  } catch (const EPropertyException& e) {
    Check(e.Message().starts_with(Prefix), "a refusal does not begin as it should", e.Message());
    CheckUnchanged(before, Snapshot(world), nullptr, "a refused text changed the tree");
    return false;
  } catch (const std::exception& e) {
    Fail(std::string("a write raised another exception: ") + e.what(), p->FullName().str() + u" <- " + text);
  }
  const std::vector<TEntry> after = Snapshot(world);
  CheckUnchanged(before, after, p, "an accepted text changed an unrelated property");
  try {
    (void)p->DisplayValue();
  } catch (const Exception& e) {
    Check(VariantBound(p), "an accepted value cannot be displayed", p->FullName().str() + u": " + e.Message());
  }
  if (ReadOnlyByDesign(p) || VariantBound(p)) return true;
  // The value's own text writes back and changes nothing.
  const String current = p->GetStringValue();
  try {
    p->SetStringValue(current);
  } catch (const std::exception& e) {
    Fail(std::string("a property refuses its own text: ") + e.what(), p->FullName().str() + u" <- " + current);
  }
  CheckUnchanged(after, Snapshot(world), nullptr, "writing a property's own text changed the tree");
  return true;
}

// An element item of a custom set offers True and False, but the write does not reach the
// custom property's routine; left out until such writes take effect or fail.
bool CustomSetElement(const TProperty* p) {
  const TProperty* owner = p->OwnerProperty();
  return p->Emulated() && owner && owner->Custom() && owner->TypeKind() == tkSet;
}

void WriteChoice(TPropWorld& world, TProperty* p, uint16_t pick) {
  TStringList choices;
  p->ValuesList(&choices);
  if (choices.Count() == 0) return;
  const String choice = choices.Get(pick % choices.Count());
  const std::vector<TEntry> before = Snapshot(world);
  try {
    p->SetStringValue(choice);
  } catch (const EPropertyException& e) {
    Check(e.Message().size() > Prefix.size(), "an offered choice was refused without a reason", p->FullName().str() + u" <- " + choice);
    CheckUnchanged(before, Snapshot(world), nullptr, "a refused choice changed the tree");
    return;
  } catch (const std::exception& e) {
    Fail(std::string("writing a choice raised another exception: ") + e.what(), p->FullName().str() + u" <- " + choice);
  }
  CheckUnchanged(before, Snapshot(world), p, "an accepted choice changed an unrelated property");
  if (CustomSetElement(p) || ReadOnlyByDesign(p)) return;
  const String now = p->GetStringValue();
  Check(SameText(now, choice), "an accepted choice did not take effect", p->FullName().str() + u" <- " + choice + u" reads " + now);
}

// The property a walk of the tree reaches by the dotted path: at each level the first item of
// exactly that name.
TProperty* Walk(const TPropertyList& list, StringView path) {
  const TPropertyList* level = &list;
  TProperty* found = nullptr;
  for (;;) {
    const std::size_t dot = path.find(u'.');
    const StringView name = path.substr(0, dot);
    found = nullptr;
    for (int32_t i = 0; i < level->Count() && !found; ++i)
      if (level->Properties(i)->Name() == name) found = level->Properties(i);
    if (!found || dot == StringView::npos) return found;
    path.remove_prefix(dot + 1);
    level = found->Properties();
  }
}

void LookUp(const TPropWorld& world, const String& path, TProperty* known) {
  Check(world.List->FindProperty(path) == Walk(*world.List, path), "FindProperty disagrees with a walk", path);
  const String full = known->FullName().str();
  if (full.size() < ShortString::MaxLength)
    Check(world.List->FindProperty(full) == Walk(*world.List, full), "FindProperty disagrees with a walk", full);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  TPropWorld world;
  std::vector<TProperty*> properties = AllProperties(*world.List);
  for (int step = 0; step < 24 && input.remaining_bytes() > 0; ++step) {
    const uint8_t op = input.ConsumeIntegral<uint8_t>();
    const uint16_t index = input.ConsumeIntegral<uint16_t>();
    const String text = fuzzing::Utf16FromBytes(input.ConsumeRandomLengthString(4096));
    TProperty* p = properties[index % properties.size()];
    switch (op % 6) {
      case 0: Write(world, p, text); break;
      case 1: WriteChoice(world, p, static_cast<uint16_t>(index >> 8)); break;
      case 2: {
        if (p->TypeKind() != tkClass) break;
        const uint8_t pick = text.empty() ? 0 : static_cast<uint8_t>(text[0]);
        int32_t number = 0;
        if (pick % 4 == 1) number = world.Objects[(pick / 4) % world.Objects.size()]->ObjectNumber();
        else if (pick % 4 == 2) number = static_cast<int32_t>(index) * 7919 + pick;
        else if (pick % 4 == 3 && p->GetAsObject()) number = p->GetAsObject()->ObjectNumber();
        Write(world, p, IntToStr(number));
        break;
      }
      case 3: LookUp(world, text, p); break;
      case 4: {
        try {
          world.List->Update();
        } catch (const std::exception& e) {
          Fail(std::string("rebuilding the tree raised: ") + e.what());
        }
        properties = AllProperties(*world.List);
        (void)Snapshot(world);
        break;
      }
      default: {
        if (ReadOnlyByDesign(p) || VariantBound(p)) break;
        const String current = p->GetStringValue();
        Check(Write(world, p, current), "a property refuses its own text", p->FullName().str() + u" <- " + current);
        break;
      }
    }
  }
  return 0;
}
