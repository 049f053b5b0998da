/*
 * Edits properties through the Qt model's setData and checks both the stored value and the
 * signals. A table of rows feeds two parameterized suites: one writes an acceptable text for each
 * kind of property, the other a text that must be refused, for those rows that have one. Both read
 * the value back from the property tree itself, past the model, so a model that only remembers
 * what it was given would fail. The plain tests after them cover values that depend on one another
 * and writes that change nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QSignalSpy>

#include "PropView/property_model.h"
#include "PropView/view_fixtures.h"
#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using propview::ToQString;
using propview::TPropertyModel;

// One kind of property edited through the model: a text it takes (and how it then reads)
// and a text it refuses.
struct EditRow {
  // The pointers refer to string literals, so rows can be copied freely.
  const char16_t* Path;
  const char16_t* Good;
  // Differs from Good where the property has its own notation: "-1e300" written to Scale reads
  // back as "-1e+300".
  const char16_t* ReadsAs;
  const char16_t* Bad; // null where the property takes every text
};

// Found by GoogleTest when it prints a parameter, so a failing case is shown by its path instead
// of the raw bytes of the row.
void PrintTo(const EditRow& ARow, std::ostream* AOut) { *AOut << platform::ToUtf8(ARow.Path); }

class EditingEveryKind : public ::testing::TestWithParam<EditRow> {
protected:
  EditingEveryKind() { Model.SetPropertyList(&Tree.List); }
  // Looked up afresh on each call, so no index is held across a write.
  QModelIndex Value() const { return Model.IndexOfPath(ToQString(GetParam().Path), TPropertyModel::ValueColumn); }
  platform::String Text() const { return Tree.At(GetParam().Path).GetAsString(); }

  // Declared before the model, which points into its list, and so destroyed after it.
  fixtures::SampleTree Tree;
  TPropertyModel Model;
};

TEST_P(EditingEveryKind, GoodTextIsWrittenAndSignalled) {
  // Taken before the write because the signal has to report the old text as well.
  const platform::String before = Text();
  QSignalSpy written(&Model, &TPropertyModel::ValueWritten);
  QSignalSpy failed(&Model, &TPropertyModel::WriteFailed);
  // The message quotes the reason from WriteFailed, and checks for an empty spy first because
  // setData may return false without a signal.
  ASSERT_TRUE(Model.setData(Value(), ToQString(GetParam().Good)))
      << (failed.isEmpty() ? std::string() : failed[0][1].toString().toStdString());
  EXPECT_EQ(Text(), GetParam().ReadsAs);
  // The edit text must agree with the property's own text, not with what was typed.
  EXPECT_EQ(Value().data(Qt::EditRole).toString(), ToQString(GetParam().ReadsAs));
  ASSERT_EQ(written.count(), 1);
  // The arguments are path, old text and new text, the new one as it reads back.
  EXPECT_EQ(written[0][0].toString(), ToQString(GetParam().Path));
  EXPECT_EQ(written[0][1].toString(), ToQString(before));
  EXPECT_EQ(written[0][2].toString(), ToQString(GetParam().ReadsAs));
}

// The kinds that refuse some text.
class RefusingEveryKind : public EditingEveryKind {};

// A fixture type of its own gives this test its own list of rows; under the base fixture it would
// also run for rows whose Bad is null.
TEST_P(RefusingEveryKind, RejectedTextLeavesTheValueAndSignalsTheErrorsMessage) {
  const platform::String before = Text();
  // The message the property model gives for this text, read by writing it directly to a
  // second tree.
  fixtures::SampleTree other;
  platform::String expected;
  try {
    other.At(GetParam().Path).SetAsString(GetParam().Bad);
  } catch (const platform::Exception& e) {
    expected = e.Message();
  }
  // Guards the row itself: if the second tree raised no error, there is no message to compare with
  // and the case is wrong.
  ASSERT_FALSE(expected.empty()) << "the property model takes the bad text";

  QSignalSpy failed(&Model, &TPropertyModel::WriteFailed);
  QSignalSpy written(&Model, &TPropertyModel::ValueWritten);
  EXPECT_FALSE(Model.setData(Value(), ToQString(GetParam().Bad)));
  // A refusal must be complete, with the old value kept and no ValueWritten beside the failure.
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(written.count(), 0);
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][0].toString(), ToQString(GetParam().Path));
  EXPECT_EQ(failed[0][1].toString(), ToQString(expected));
}

// A Good text must differ from the value the sample tree starts with, since writing the same text
// sends no ValueWritten and the count of 1 would fail. Bad texts often miss by little: 200 is
// beyond the 127 of a signed byte, and 29 February exists in 2024 but not in 2023.
const std::vector<EditRow> Rows = {EditRow{u"Caption", u"New caption", u"New caption", nullptr},
                                   EditRow{u"AnsiText", u"plain", u"plain", nullptr},
                                   EditRow{u"WideText", u"\u00e9t\u00e9", u"\u00e9t\u00e9", nullptr},
                                   EditRow{u"Width", u"100", u"100", u"abc"},
                                   EditRow{u"Small", u"-7", u"-7", u"200"},
                                   EditRow{u"LeftMargin", u"12", u"12", u"1.5"},
                                   EditRow{u"Letter", u"B", u"B", nullptr},
                                   EditRow{u"WideLetter", u"\u00fc", u"\u00fc", nullptr},
                                   EditRow{u"Ratio", u"0.25", u"0.25", u"half"},
                                   EditRow{u"Scale", u"-1e300", u"-1e+300", u"1..2"},
                                   EditRow{u"Extended", u"3.5", u"3.5", u"x"},
                                   EditRow{u"Day", u"2024-02-29", u"2024-02-29", u"2023-02-29"},
                                   EditRow{u"Alarm", u"13:45:00", u"13:45:00", u"25:00:00"},
                                   EditRow{u"Alignment", u"taLeftJustify", u"taLeftJustify", u"taNowhere"},
                                   EditRow{u"BorderIcons", u"[biHelp]", u"[biHelp]", u"[biNone]"},
                                   EditRow{u"Visible", u"False", u"False", u"Maybe"},
                                   EditRow{u"Color", u"clBlue", u"clBlue", u"clNotAColour"},
                                   EditRow{u"Cursor", u"crHandPoint", u"crHandPoint", u"crNowhere"},
                                   EditRow{u"ModalResult", u"mrCancel", u"mrCancel", u"mrMaybe"},
                                   EditRow{u"Data.Type", u"String", u"String", u"Nothing"},
                                   EditRow{u"Font.Size", u"12", u"12", u"big"},
                                   EditRow{u"Font.Style", u"[fsItalic]", u"[fsItalic]", u"[fsBlinking]"},
                                   EditRow{u"Font.Style.fsUnderline", u"True", u"True", nullptr},
                                   EditRow{u"OnClick", u"Clicked", u"Clicked", nullptr}};

// Keeps the order of the table and drops the rows without a Bad text, which the refusal test would
// otherwise pass on as null.
std::vector<EditRow> RefusableRows() {
  std::vector<EditRow> rows;
  for (const EditRow& row : Rows)
    if (row.Bad) rows.push_back(row);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Model, EditingEveryKind, ::testing::ValuesIn(Rows));
INSTANTIATE_TEST_SUITE_P(Model, RefusingEveryKind, ::testing::ValuesIn(RefusableRows()));

TEST(EditingLinkedValues, AfterAWriteEveryValueIsReadAgain) {
  viewfixtures::TGauge gauge(nullptr);
  proplist::TPropertyList list(nullptr);
  list.SetInstance(&gauge);
  TPropertyModel model;
  model.SetPropertyList(&list);
  // Taken before the write and used after it, so the write must leave the rows in place.
  const QModelIndex client = model.IndexOfPath("ClientWidth", TPropertyModel::ValueColumn);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  ASSERT_TRUE(model.setData(model.IndexOfPath("Width", TPropertyModel::ValueColumn), "200"));
  // Only Width was written; ClientWidth follows from it and is 192 for a width of 200.
  EXPECT_EQ(client.data().toString(), "192");
  bool announced = false;
  for (const QList<QVariant>& signal : changed) {
    const QModelIndex from = signal[0].toModelIndex();
    const QModelIndex to = signal[1].toModelIndex();
    // A signal names a block of cells, so the row may lie anywhere within it: rows 0 to 3 under
    // the same parent cover row 1. The block must also reach the value column.
    announced |= from.parent() == client.parent() && from.row() <= client.row() && client.row() <= to.row() &&
                 to.column() == TPropertyModel::ValueColumn;
  }
  EXPECT_TRUE(announced) << "the view learns that ClientWidth changed";
}

TEST(EditingLinkedValues, SameTextWritesNothingAndSignalsNoChange) {
  fixtures::SampleTree tree;
  TPropertyModel model;
  model.SetPropertyList(&tree.List);
  QSignalSpy written(&model, &TPropertyModel::ValueWritten);
  // 640 is the width the form already has. The write counts as a success, but nothing is reported,
  // so no history step would arise from it.
  EXPECT_TRUE(model.setData(model.IndexOfPath("Width", TPropertyModel::ValueColumn), "640"));
  EXPECT_EQ(written.count(), 0);
  EXPECT_FALSE(model.setData(model.IndexOfPath("Width", TPropertyModel::NameColumn), "Height")) << "names stay";
}

} // namespace
