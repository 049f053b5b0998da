// Fuzz target: the form reader. The input is a form description (fuzz_input.h) read into a
// form that already owns one component and holds references of its own.
// Oracles: the only exception is EFormError, whose line lies within the text; after a failure
// nothing half-made remains (the form owns what it owned, its fields, name and every reference
// the reader had set are back); after success every component was made, named and loaded once
// and sits in the form's field of its name, and what the writer writes of the form reads back
// to the same text (unless a reference names a component called nil, which the writer refuses
// by design); freeing the form frees every component.

#include <algorithm>
#include <set>

#include "form_fixture.h"
#include "fuzz_input.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/text/exception.h"

namespace {

using namespace platform;
using namespace fuzzform;
using fuzzing::Check;
using fuzzing::Fail;

// What a failed read must give back.
struct TSnapshot {
  String Name;
  TWidget* Fields[3];
  TComponent* Focus;
  TWidget* Default;
  TMethod OnActivate;
  TMethod OnCloseQuery;
  TComponent* KeeperBuddy;
  TMethod KeeperOnClick;
  int32_t ComponentCount;

  static TSnapshot Of(const TFuzzForm& form, const TWidget& keeper) {
    return {String(form.Name()),
            {form.wgtOther, form.wgtFirst, form.wgtSecond},
            form.FFocus,
            form.FDefault,
            form.FOnActivate.Method(),
            form.FOnCloseQuery.Method(),
            keeper.FBuddy,
            keeper.FOnClick.Method(),
            form.ComponentCount()};
  }
  bool operator==(const TSnapshot& o) const {
    return Name == o.Name && std::equal(std::begin(Fields), std::end(Fields), std::begin(o.Fields)) &&
           Focus == o.Focus && Default == o.Default && OnActivate == o.OnActivate && OnCloseQuery == o.OnCloseQuery &&
           KeeperBuddy == o.KeeperBuddy && KeeperOnClick == o.KeeperOnClick && ComponentCount == o.ComponentCount;
  }
};

int32_t LineCount(const String& text) { return static_cast<int32_t>(std::count(text.begin(), text.end(), u'\n')) + 1; }

void CheckLoaded(const TFuzzForm& form, const TWidget* keeper) {
  Check(form.LoadedCalls == 1, "the form was not loaded once");
  Check(keeper->LoadedCalls == 0, "a component the reader did not make was loaded");
  std::set<String> names;
  for (int32_t i = 0; i < form.ComponentCount(); ++i) {
    auto* widget = dynamic_cast<TWidget*>(form.Components(i));
    Check(widget != nullptr, "the form owns a component of an unexpected class");
    Check(!widget->Name().empty(), "a component was left without a name");
    Check(names.insert(AnsiUpperCase(widget->Name())).second, "two components share a name", String(widget->Name()));
    if (widget == keeper) continue;
    Check(widget->LoadedCalls == 1, "a component was not loaded exactly once", String(widget->Name()));
    Check(widget->Parent != nullptr, "a component was given no parent", String(widget->Name()));
    const StringView name = widget->Name();
    if (name == u"wgtFirst") Check(form.wgtFirst == widget, "the field wgtFirst does not hold its component");
    if (name == u"wgtSecond") Check(form.wgtSecond == widget, "the field wgtSecond does not hold its component");
    if (name == u"wgtOther") Check(form.wgtOther == widget, "the field wgtOther does not hold its component");
  }
  Check(TWidget::Live == form.ComponentCount(), "a component lives outside the form");
}

// What the writer writes of a form the reader filled reads back into a new form, and writing
// that form gives the same text.
void CheckWrittenReadsBack(TFuzzForm& form) {
  String written;
  try {
    written = WriteForm(form);
  } catch (const EFormWriteError& e) {
    // A component named nil cannot be referred to: the description's nil means none.
    if (e.Message().find(u"a name that reads back as nil") != String::npos) return;
    Fail(std::string("the writer refuses a form the reader filled: ") + e.what());
  } catch (const std::exception& e) {
    Fail(std::string("the writer raised another exception: ") + e.what());
  }
  TFuzzForm copy;
  try {
    ReadForm(copy, written);
  } catch (const std::exception& e) {
    Fail(std::string("the reader refuses what the writer wrote: ") + e.what(), written);
  }
  Check(WriteForm(copy) == written, "reading what the writer wrote gives other values", written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  RegisterFormClasses();
  const String text = fuzzing::Utf16FromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  {
    TFuzzForm form;
    form.SetName(u"frmFuzz");
    auto* keeper = new TWidget(&form);
    keeper->SetName(u"Keeper");
    keeper->FBuddy = &form;
    const TSnapshot before = TSnapshot::Of(form, *keeper);
    try {
      ReadForm(form, text);
      CheckLoaded(form, keeper);
      CheckWrittenReadsBack(form);
    } catch (const EFormError& e) {
      Check(e.Line() >= 1 && e.Line() <= LineCount(text), "the error's line lies outside the text", e.Message());
      Check(e.Message().starts_with(u"Line " + String(u"")), "the error does not begin with its line", e.Message());
      Check(TSnapshot::Of(form, *keeper) == before, "a failed read left something changed", e.Message());
      Check(TWidget::Live == 1, "a failed read left a component alive", e.Message());
      Check(form.LoadedCalls == 0 && keeper->LoadedCalls == 0, "a failed read loaded a component", e.Message());
    } catch (const std::exception& e) {
      Fail(std::string("ReadForm raised another exception: ") + e.what(), text);
    }
  }
  Check(TWidget::Live == 0, "freeing the form left a component alive");
  return 0;
}
