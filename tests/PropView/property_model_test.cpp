/*
 * Checks how an item model presents a component's property tree and writes back to it. The fixture
 * gives the model a pointer to the sample tree's list, so a test either changes the sample's
 * fields and reads the result through model indexes, or calls setData and inspects the sample.
 * Dotted paths such as Font.Size choose the row, and a role chooses which aspect of it is read:
 * text, check state, font, swatch, tooltip or choices. A gauge with a setterless property covers
 * refused writes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QSignalSpy>

#include "PropView/property_model.h"
#include "PropView/view_fixtures.h"
#include "support/fixtures.h"
#include "support/string_printer.h"

namespace {

using propview::FromQString;
using propview::ToQString;
using propview::TPropertyModel;

class PropertyModel : public ::testing::Test {
protected:
  PropertyModel() { Model.SetPropertyList(&Tree.List); }

  // The path is looked up again on each call. An unknown path gives an invalid index, whose data
  // is an invalid QVariant, so a misspelt path can look like a missing value.
  QModelIndex Value(const char16_t* APath) const {
    return Model.IndexOfPath(ToQString(APath), TPropertyModel::ValueColumn);
  }
  QVariant Data(const char16_t* APath, int ARole) const { return Value(APath).data(ARole); }

  // The model gets the address of Tree.List, so Tree is declared first: it is built before the
  // model and destroyed after it.
  fixtures::SampleTree Tree;
  TPropertyModel Model;
};

// Rows, nesting, names, paths and both texts follow the property tree item by item.
void ExpectMirrors(const TPropertyModel& AModel, const proplist::TPropertyList& AList, const QModelIndex& AParent) {
  // A count mismatch returns from this level before a row is fetched out of range; the calling
  // level continues with its next row.
  ASSERT_EQ(AModel.rowCount(AParent), AList.Count()) << AParent.data(TPropertyModel::PathRole).toString().toStdString();
  for (int32_t row = 0; row < AList.Count(); ++row) {
    const proplist::TProperty& P = *AList.Properties(row);
    const QModelIndex name = AModel.index(row, TPropertyModel::NameColumn, AParent);
    const QModelIndex value = name.siblingAtColumn(TPropertyModel::ValueColumn);
    SCOPED_TRACE(platform::ToUtf8(P.FullName().view()));
    EXPECT_EQ(AModel.Property(name), &P);
    // Index equality covers row, column and internal id, so parent() must rebuild the same index
    // that was passed down, or an invalid one at the top.
    EXPECT_EQ(AModel.parent(name), AParent);
    EXPECT_EQ(name.data().toString(), ToQString(P.Name()));
    EXPECT_EQ(name.data(TPropertyModel::PathRole).toString(), ToQString(P.FullName().view()));
    EXPECT_EQ(value.data(Qt::DisplayRole).toString(), ToQString(P.DisplayValue()));
    EXPECT_EQ(value.data(Qt::EditRole).toString(), ToQString(P.GetAsString()));
    EXPECT_EQ(AModel.IndexOfPath(ToQString(P.FullName().view())), name);
    EXPECT_EQ(AModel.rowCount(value), 0) << "only the Name column has children";
    // Every property, leaves included, must return a list here; the recursion ends where that
    // list's count is 0.
    ExpectMirrors(AModel, *P.Properties(), name);
  }
}

TEST_F(PropertyModel, RowsNestingAndTextsMirrorThePropertyTree) {
  ExpectMirrors(Model, Tree.List, {});
  EXPECT_EQ(Model.columnCount(), 2);
  EXPECT_EQ(Model.headerData(0, Qt::Horizontal).toString(), "Name");
  EXPECT_EQ(Model.headerData(1, Qt::Horizontal).toString(), "Value");
  EXPECT_FALSE(Model.index(Tree.List.Count(), 0).isValid());
  EXPECT_FALSE(Model.IndexOfPath("Font.NoSuchThing").isValid());
  EXPECT_FALSE(Model.IndexOfPath("").isValid());
}

TEST_F(PropertyModel, EmptyOrNoListShowsNothing) {
  Model.SetPropertyList(nullptr);
  EXPECT_EQ(Model.rowCount(), 0);
  EXPECT_FALSE(Model.IndexOfPath("Width").isValid());
}

TEST_F(PropertyModel, BooleansAndSetElementsAreCheckBoxes) {
  struct Row {
    const char16_t* Path;
    // An invalid QVariant stands for no check box; Qt::Unchecked is a valid state and still shows
    // one.
    QVariant State;
  };
  for (const Row& row : {Row{u"Visible", Qt::Checked}, Row{u"BorderIcons.biSystemMenu", Qt::Checked},
                         Row{u"BorderIcons.biMinimize", Qt::Unchecked}, Row{u"Font.Style.fsBold", Qt::Checked},
                         Row{u"Font.Style.fsItalic", Qt::Unchecked}, Row{u"Width", QVariant()},
                         Row{u"BorderIcons", QVariant()}, Row{u"Alignment", QVariant()}}) {
    SCOPED_TRACE(platform::ToUtf8(row.Path));
    EXPECT_EQ(Data(row.Path, Qt::CheckStateRole), row.State);
    const Qt::ItemFlags flags = Value(row.Path).flags();
    EXPECT_EQ(bool(flags & Qt::ItemIsUserCheckable), row.State.isValid());
    // Value cells here are either checkable or editable: Font.Style.fsBold has a state and no text
    // editor, Width the reverse.
    EXPECT_EQ(bool(flags & Qt::ItemIsEditable), !row.State.isValid());
  }
}

TEST_F(PropertyModel, ToggleWritesTrueAndFalse) {
  EXPECT_TRUE(Model.setData(Value(u"BorderIcons.biHelp"), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(Tree.At(u"BorderIcons").GetAsString(), u"[biSystemMenu,biMaximize,biHelp]");
  EXPECT_TRUE(Model.setData(Value(u"Visible"), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_FALSE(Tree.Form.FVisible);
  EXPECT_EQ(Data(u"Visible", Qt::CheckStateRole), Qt::Unchecked);
  EXPECT_FALSE(Model.setData(Value(u"Width"), Qt::Checked, Qt::CheckStateRole)) << "not a check box";
}

TEST_F(PropertyModel, BoldExactlyWhereAnOrdinalDiffersFromItsDeclaredDefault) {
  const auto bold = [&](const char16_t* path) {
    const QVariant font = Data(path, Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
  };
  EXPECT_FALSE(bold(u"Width")) << "640 is the default";
  EXPECT_FALSE(bold(u"Visible")) << "True is the default";
  EXPECT_FALSE(bold(u"Height")) << "no default declared";
  EXPECT_FALSE(bold(u"Caption")) << "no default declared";
  // The fields are set behind the model with no refresh; 641 against the default 640 must turn
  // bold at the next read.
  Tree.Form.FWidth = 641;
  Tree.Form.FVisible = false;
  EXPECT_TRUE(bold(u"Width"));
  EXPECT_TRUE(bold(u"Visible"));
  EXPECT_TRUE(Model.IndexOfPath("Width").data(Qt::FontRole).value<QFont>().bold()) << "the whole row";
}

TEST(PropertyModelReadOnly, PropertyWithoutSetterIsGreyedAndRefusesWrites) {
  viewfixtures::TGauge gauge(nullptr);
  proplist::TPropertyList list(nullptr);
  list.SetInstance(&gauge);
  TPropertyModel model;
  model.SetPropertyList(&list);
  const QModelIndex level = model.IndexOfPath("Level", TPropertyModel::ValueColumn);
  const QModelIndex width = model.IndexOfPath("Width", TPropertyModel::ValueColumn);
  EXPECT_FALSE(level.flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(width.flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(level.data(Qt::ForegroundRole).isValid());
  EXPECT_FALSE(width.data(Qt::ForegroundRole).isValid());
  // The spy records signals from its construction on, so it has to exist before the write.
  QSignalSpy failed(&model, &TPropertyModel::WriteFailed);
  EXPECT_FALSE(model.setData(level, "4"));
  EXPECT_EQ(level.data().toString(), "3");
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][1].toString(), "Level is read-only");
}

TEST_F(PropertyModel, TooltipGivesPathTypeAndMethodDeclaration) {
  EXPECT_EQ(Data(u"Font.Size", Qt::ToolTipRole).toString(), "Font.Size: Integer");
  const QString onMeasure = Data(u"OnMeasure", Qt::ToolTipRole).toString();
  // An event adds its full declaration after the line with the path and type.
  EXPECT_TRUE(onMeasure.startsWith("OnMeasure: TMeasureEvent\n")) << onMeasure.toStdString();
  EXPECT_TRUE(onMeasure.endsWith(ToQString(Tree.At(u"OnMeasure").MethodDeclaration()))) << onMeasure.toStdString();
}

TEST_F(PropertyModel, ColoursShowASwatch) {
  // The colour inside the swatch's border, or an invalid colour for no swatch.
  const auto swatch = [&](const char16_t* path) {
    const QVariant icon = Data(path, Qt::DecorationRole);
    // Pixel (6,6) is at the middle of the 12 by 12 pixmap, clear of the border.
    return icon.isValid() ? icon.value<QIcon>().pixmap(12, 12).toImage().pixelColor(6, 6) : QColor();
  };
  EXPECT_EQ(swatch(u"Color"), QColor(255, 0, 0)) << "0x0000FF is red";
  EXPECT_EQ(swatch(u"Font.Color"), QColor(0, 0, 0));
  Tree.Form.FColor = platform::TColor(0x1FFFFFFF); // clNone
  EXPECT_FALSE(swatch(u"Color").isValid());
  // The top bit marks a system colour, here number 15 (0x0F), which has no fixed RGB value: the
  // swatch must take its colour from the application palette.
  Tree.Form.FColor = platform::TColor(static_cast<int32_t>(0x8000000F)); // clBtnFace
  EXPECT_EQ(swatch(u"Color"), QApplication::palette().color(QPalette::Button));
  EXPECT_FALSE(swatch(u"Width").isValid());
  EXPECT_FALSE(swatch(u"Cursor").isValid()) << "a number of another type";
}

TEST_F(PropertyModel, ChoicesComeFromValuesListOrTheRootsMatchingMethods) {
  EXPECT_EQ(Data(u"Alignment", TPropertyModel::ChoicesRole).toStringList(),
            QStringList({"taLeftJustify", "taRightJustify", "taCenter"}));
  EXPECT_EQ(Data(u"Visible", TPropertyModel::ChoicesRole).toStringList(), QStringList({"False", "True"}));
  EXPECT_TRUE(Data(u"Color", TPropertyModel::ChoicesRole).toStringList().contains("clRed"));
  // Event choices depend on the parameters: each of these two events is offered one method of the
  // root, and not the other's.
  EXPECT_EQ(Data(u"OnClick", TPropertyModel::ChoicesRole).toStringList(), QStringList({"Clicked"}));
  EXPECT_EQ(Data(u"OnCloseQuery", TPropertyModel::ChoicesRole).toStringList(), QStringList({"CloseQuery"}));
  EXPECT_TRUE(Data(u"OnIdle", TPropertyModel::ChoicesRole).toStringList().isEmpty()) << "no method without parameters";
  EXPECT_TRUE(Data(u"Caption", TPropertyModel::ChoicesRole).toStringList().isEmpty());
  EXPECT_TRUE(Data(u"Width", TPropertyModel::ChoicesRole).toStringList().isEmpty());
}

TEST_F(PropertyModel, ValuesAreReadAtEachCallAndRefreshTellsTheViews) {
  // Written straight to the fields, so a model that cached texts would still show the old ones.
  Tree.Form.FWidth = 5;
  Tree.Form.FOwnFont.FName = u"Serif";
  EXPECT_EQ(Data(u"Width", Qt::DisplayRole).toString(), "5");
  EXPECT_EQ(Data(u"Font.Name", Qt::EditRole).toString(), "Serif");
  QSignalSpy changed(&Model, &QAbstractItemModel::dataChanged);
  Model.Refresh();
  bool fontRows = false;
  // The first argument of dataChanged is the top-left index; its parent equals the Font row
  // exactly when the range lies among Font's children.
  for (const QList<QVariant>& signal : changed)
    fontRows |= signal[0].toModelIndex().parent() == Model.IndexOfPath("Font");
  EXPECT_TRUE(fontRows) << "nested rows are announced too";
}

} // namespace
