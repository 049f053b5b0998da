// Fuzz target: property text over a tree with a property of every kind (property_world.h),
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
#include "property_world.h"

namespace {

using namespace platform;
using namespace fuzzprop;
using fuzzing::Check;
using fuzzing::Fail;
using proplist::EPropertyException;
using proplist::TProperty;
using proplist::TPropertyList;
using texttest::AllProperties;

// Operations per input and bytes per text: enough for every interplay of a few writes, few
// enough that an input runs in about a millisecond under the sanitizers.
constexpr int MaxSteps = 8;
constexpr std::size_t MaxTextBytes = 1024;

const String Prefix = u"Invalid property value. ";

// The property whose value a write to P changes: P itself, or the set or variant an emulated
// item stands for.
const TProperty* Anchor(const TProperty* p) {
  while (p->Emulated() && !p->Custom() && p->OwnerProperty()) p = p->OwnerProperty();
  return p;
}

String PathOf(const TProperty* p) { return p->FullName().str(); }

// Every property of the tree with its text, read once per change.
struct TEntry {
  TProperty* Property;
  String Text;
};
using TSnapshot = std::vector<TEntry>;

// The world under test, its properties in walk order and the texts last read from them: a
// write compares against the texts read after the previous change instead of reading twice.
struct TRun {
  TPropWorld World;
  std::vector<TProperty*> Properties = AllProperties(*World.List);
  TSnapshot Last = Read();

  [[nodiscard]] TSnapshot Read() const {
    TSnapshot out;
    out.reserve(Properties.size());
    for (TProperty* p : Properties) {
      try {
        out.push_back({p, p->GetStringValue()});
      } catch (const Exception& e) {
        Fail("a property cannot be read", PathOf(p) + u": " + e.Message());
      } catch (const std::exception& e) {
        Fail(std::string("reading raised another exception: ") + e.what(), PathOf(p));
      }
    }
    return out;
  }

  void Rebuild() {
    try {
      World.List->Update();
    } catch (const std::exception& e) {
      Fail(std::string("rebuilding the tree raised: ") + e.what());
    }
    Properties = AllProperties(*World.List);
    Last = Read();
  }
};

// Whether a write to Written may change Q: Q lies at or beneath a property of the same object
// and name as Written's anchor (the cycle shows one object at several paths), or above it.
bool Related(const TProperty* written, const TProperty* q) {
  const TProperty* anchor = Anchor(written);
  if (anchor->Name() == u"Name") return true; // a new name changes every reference's text
  for (const TProperty* a = q; a; a = a->OwnerProperty())
    if (a->Instance() == anchor->Instance() && a->Name() == anchor->Name()) return true;
  for (const TProperty* a = anchor; a; a = a->OwnerProperty())
    if (a == q) return true;
  return false;
}

// Reads the tree again and checks that no property but those related to Written (none when
// Written is null) changed its text; the new texts become the run's last.
void CheckUnchanged(TRun& run, const TProperty* written, std::string_view what) {
  Check(AllProperties(*run.World.List) == run.Properties, "the tree changed its shape");
  TSnapshot now = run.Read();
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (written && Related(written, now[i].Property)) continue;
    if (run.Last[i].Text != now[i].Text)
      Fail(what, PathOf(now[i].Property) + u": " + run.Last[i].Text + u" -> " + now[i].Text);
  }
  run.Last = std::move(now);
}

// A property that is never written from text: one that holds a menu item.
bool ReadOnlyByDesign(const TProperty* p) {
  return p->TypeKind() == tkClass && p->PropClassType() && p->PropClassType()->InheritsFrom(TMenuItem::StaticClass());
}

// Whether P's own text cannot be written back by design: a date or time holding 0 reads as the
// empty text, which no date parser reads (AsString skips such a write as unchanged).
bool EmptyDate(const TProperty* p, const String& text) {
  return text.empty() && p->TypeKind() == tkFloat &&
         (p->PropType() == TypeInfo<TDateTime>() || p->PropType() == TypeInfo<TDate>() ||
          p->PropType() == TypeInfo<TTime>());
}

// Writes Text to P and checks the oracles; true when it was accepted.
bool Write(TRun& run, TProperty* p, const String& text) {
  try {
    p->SetStringValue(text);
  } catch (const EPropertyException& e) {
    Check(e.Message().starts_with(Prefix), "a refusal does not begin as it should", e.Message());
    CheckUnchanged(run, nullptr, "a refused text changed the tree");
    return false;
  } catch (const std::exception& e) {
    Fail(std::string("a write raised another exception: ") + e.what(), PathOf(p) + u" <- " + text);
  }
  CheckUnchanged(run, p, "an accepted text changed an unrelated property");
  try {
    (void)p->DisplayValue();
  } catch (const Exception& e) {
    Fail("an accepted value cannot be displayed", PathOf(p) + u": " + e.Message());
  }
  // The value's own text writes back and changes nothing that the write could reach.
  const String current = p->GetStringValue();
  if (ReadOnlyByDesign(p) || EmptyDate(p, current)) return true;
  try {
    p->SetStringValue(current);
  } catch (const std::exception& e) {
    Fail(std::string("a property refuses its own text: ") + e.what(), PathOf(p) + u" <- " + current);
  }
  for (const TEntry& e : run.Last)
    if (Related(p, e.Property) && e.Property->GetStringValue() != e.Text)
      Fail("writing a property's own text changed the tree",
           PathOf(e.Property) + u": " + e.Text + u" -> " + e.Property->GetStringValue());
  return true;
}

// Whether two names of the root's components give the property the very same interface: the
// text of such a property names the later of them, whichever was chosen.
bool GiveTheSameInterface(const TProperty* p, const String& a, const String& b) {
  const TComponent* root = p->Root();
  if (!root || !p->GetAsInterface()) return false;
  TComponent* first = root->FindComponent(a);
  TComponent* second = root->FindComponent(b);
  IInterfacePtr fromFirst;
  IInterfacePtr fromSecond;
  return first && second && first->GetInterface(p->GUID(), fromFirst) && second->GetInterface(p->GUID(), fromSecond) &&
         fromFirst == fromSecond;
}

void WriteChoice(TRun& run, TProperty* p, uint16_t pick) {
  TStringList choices;
  p->ValuesList(&choices);
  if (choices.Count() == 0) return;
  const String choice = choices.Get(pick % choices.Count());
  try {
    p->SetStringValue(choice);
  } catch (const EPropertyException& e) {
    Check(e.Message().size() > Prefix.size(), "an offered choice was refused without a reason",
          PathOf(p) + u" <- " + choice);
    CheckUnchanged(run, nullptr, "a refused choice changed the tree");
    return;
  } catch (const std::exception& e) {
    Fail(std::string("writing a choice raised another exception: ") + e.what(), PathOf(p) + u" <- " + choice);
  }
  CheckUnchanged(run, p, "an accepted choice changed an unrelated property");
  if (ReadOnlyByDesign(p)) return;
  const String now = p->GetStringValue();
  Check(SameText(now, choice) || GiveTheSameInterface(p, now, choice), "an accepted choice did not take effect",
        PathOf(p) + u" <- " + choice + u" reads " + now);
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

void LookUp(const TPropertyList& list, const String& path, TProperty* known) {
  Check(list.FindProperty(path) == Walk(list, path), "FindProperty disagrees with a walk", path);
  const String full = PathOf(known);
  if (full.size() < ShortString::MaxLength)
    Check(list.FindProperty(full) == Walk(list, full), "FindProperty disagrees with a walk", full);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  TRun run;
  for (int step = 0; step < MaxSteps && input.remaining_bytes() > 0; ++step) {
    const uint8_t op = input.ConsumeIntegral<uint8_t>();
    const uint16_t index = input.ConsumeIntegral<uint16_t>();
    const String text = fuzzing::Utf16FromBytes(input.ConsumeRandomLengthString(MaxTextBytes));
    TProperty* p = run.Properties[index % run.Properties.size()];
    switch (op % 6) {
    case 0:
      Write(run, p, text);
      break;
    case 1:
      WriteChoice(run, p, static_cast<uint16_t>(index >> 8));
      break;
    case 2: {
      if (p->TypeKind() != tkClass) break;
      const std::vector<TObject*>& objects = run.World.Objects;
      const uint8_t pick = text.empty() ? 0 : static_cast<uint8_t>(text[0]);
      int32_t number = 0;
      if (pick % 4 == 1) number = objects[(pick / 4) % objects.size()]->ObjectNumber();
      else if (pick % 4 == 2) number = static_cast<int32_t>(index) * 7919 + pick;
      else if (pick % 4 == 3 && p->GetAsObject()) number = p->GetAsObject()->ObjectNumber();
      Write(run, p, IntToStr(number));
      break;
    }
    case 3:
      LookUp(*run.World.List, text, p);
      break;
    case 4:
      run.Rebuild();
      break;
    default: {
      const String current = p->GetStringValue();
      if (ReadOnlyByDesign(p) || EmptyDate(p, current)) break;
      Check(Write(run, p, current), "a property refuses its own text", PathOf(p) + u" <- " + current);
      break;
    }
    }
  }
  return 0;
}
