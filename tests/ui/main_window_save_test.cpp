/*
 * Saves the demo window as text and checks the result in two ways. The first test reads the text
 * into a blank window and compares the property values of both windows path by path; the second
 * changes a few properties and compares the saved lines before and after. ValuesOf flattens the
 * form and its components into a map from path to value through CollectValues, while Lines and
 * Missing turn two texts into the lines that differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "Main/main_form.h"
#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "support/string_printer.h"
#include "ui/main_window_fixture.h"

namespace mainwindowsavetest {

using namespace platform;
using demo::TfrmMain;

// A demo window that does not read its own description, to read a written one into.
class TBlankMain : public TfrmMain {
public:
  using TfrmMain::TfrmMain;

protected:
  // An empty description leaves the window without components, so ReadForm can create them from
  // the written text without meeting a first set.
  StringView FormDescription() const override { return {}; }
};

// Every property path of the tree below AList with its value as text (or the error it raises).
void CollectValues(const proplist::TPropertyList& AList, const String& APrefix, std::map<String, String>& AValues) {
  for (int32_t i = 0; i < AList.Count(); ++i) {
    const proplist::TProperty& p = *AList.Properties(i);
    String value;
    // A getter that raises becomes a value like any other, so both windows have to fail with the
    // same message at that path.
    try {
      // A sub-object's text is its object number, which differs between two windows; its own
      // properties follow in the tree.
      TObject* object = p.TypeKind() == tkClass ? p.GetAsObject() : nullptr;
      // Components keep their own text; other objects are recorded by class, for example "a "
      // followed by the class name.
      value = object && !ObjectAs<TComponent>(object) ? u"a " + object->ClassName().str() : p.GetAsString();
    } catch (const Exception& e) {
      value = u"raises: " + e.Message();
    }
    AValues[APrefix + String(p.FullName())] = value;
    // The prefix goes down unchanged because FullName already holds the path within the tree, such
    // as "Padding.Left".
    CollectValues(*p.Properties(), APrefix, AValues);
  }
}

// The values at every path of the form's tree and of each owned component's tree
// ("btnFind.Left").
std::map<String, String> ValuesOf(TfrmMain& AForm) {
  std::map<String, String> values;
  proplist::TPropertyList tree(nullptr);
  tree.SetRoot(&AForm);
  tree.SetInstance(&AForm);
  CollectValues(tree, u"", values);
  for (int32_t i = 0; i < AForm.ComponentCount(); ++i) {
    proplist::TPropertyList part(nullptr);
    // The form stays the root even when the tree shows one of its components.
    part.SetRoot(&AForm);
    part.SetInstance(AForm.Components(i));
    CollectValues(part, AForm.Components(i)->Name() + u".", values);
  }
  return values;
}

std::vector<String> Lines(const String& text) {
  std::vector<String> lines;
  std::size_t start = 0;
  // Only text ended by a line feed counts as a line: "a\nb\n" gives a and b, but "a\nb" gives just
  // a.
  for (std::size_t end; (end = text.find(u'\n', start)) != String::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The lines of A that B lacks, counting repeats.
std::vector<String> Missing(std::vector<String> a, std::vector<String> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<String> out;
  // Needs both inputs sorted, and matches repeats one to one: two "end" lines against one leave
  // one. The result is sorted as well, so expected lists must be written in that order.
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

using MainWindowSave = MainWindowFixture;

TEST_F(MainWindowSave, WriteAtStart_ReadsIntoANewWindowWithTheSameValueAtEveryPath) {
  const String text = WriteForm(*Form);
  // No owner, so the test deletes the copy itself, also when reading it raises.
  TBlankMain* copy = NewComponent<TBlankMain>(nullptr);
  try {
    ReadForm(*copy, text);
  } catch (...) {
    delete copy;
    throw;
  }
  EXPECT_EQ(WriteForm(*copy), text);
  const std::map<String, String> expected = ValuesOf(*Form);
  const std::map<String, String> actual = ValuesOf(*copy);
  // Guards against passing on an almost empty map.
  EXPECT_GT(expected.size(), 100u);
  for (const auto& [path, value] : expected) {
    SCOPED_TRACE(ToUtf8(path));
    const auto it = actual.find(path);
    ASSERT_NE(it, actual.end());
    EXPECT_EQ(it->second, value);
  }
  // All expected paths were found above, so equal sizes rule out extra paths in the copy.
  EXPECT_EQ(actual.size(), expected.size());
  EXPECT_EQ(copy->edtName->Text(), u"Cursor");
  // The handler has to be bound to the new window; bound to the original, a click in the copy
  // would act on the wrong form.
  EXPECT_EQ(copy->btnFind->OnClick().Method().Data, copy);
  delete copy;
}

TEST_F(MainWindowSave, WriteAfterSets_ShowsExactlyTheChanges) {
  const String before = WriteForm(*Form);
  const std::pair<const char16_t*, const char16_t*> sets[] = {{u"Caption", u"Saved \"window\""},
                                                              {u"Color", u"clRed"},
                                                              {u"BorderIcons", u"[biSystemMenu,biMaximize]"},
                                                              {u"Padding.Left", u"4.5"},
                                                              {u"ActiveControl", u"edtName"}};
  for (const auto& [path, value] : sets) {
    proplist::TProperty* p = Form->cmpPropertyInterface->FindProperty(path);
    ASSERT_NE(p, nullptr) << ToUtf8(path);
    p->SetAsString(value);
  }
  const String after = WriteForm(*Form);
  const std::vector<String> removed = Missing(Lines(before), Lines(after));
  const std::vector<String> added = Missing(Lines(after), Lines(before));
  // In sort order, as Missing returns it. The lists also show formatting: a blank after the comma
  // in a set, and escaped quotes.
  const std::vector<String> expectedAdded = {
      u"  ActiveControl = edtName", u"  BorderIcons = [biSystemMenu, biMaximize]",
      u"  Caption = \"Saved \\\"window\\\"\"", u"  Color = clRed", u"  Padding.Left = 4.5"};
  EXPECT_EQ(added, expectedAdded) << ToUtf8(after);
  for (const String& line : removed) {
    SCOPED_TRACE(ToUtf8(line));
    EXPECT_TRUE(line.starts_with(u"  Caption = ") || line.starts_with(u"  Color = ") ||
                line.starts_with(u"  BorderIcons = "));
  }
  // Five lines are new but three disappear: Padding.Left and ActiveControl had no line before, so
  // setting them adds one without replacing any.
  EXPECT_EQ(removed.size(), 3u) << ToUtf8(before);
}

} // namespace mainwindowsavetest
