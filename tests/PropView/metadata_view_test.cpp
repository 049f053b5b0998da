// Editor metadata in the widget: category headers and the two orders, display names, the
// description pane, spin boxes that honour range and step, read-only and hidden properties.
#include <gtest/gtest.h>

#include <QAction>
#include <QDoubleSpinBox>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <memory>

#include "PropView/property_delegate.h"
#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace metadataview {

using namespace platform;
using propview::ToQString;
using propview::TPropertyInspector;
using propview::TPropertyModel;
using TOrder = TPropertyModel::TOrder;

// A sub-object with no categories of its own, which lets a test see a list where grouping has
// nothing to group by.
class TShade : public TPersistent {
  PLATFORM_CLASS(TShade, TPersistent)
public:
  int32_t FWidth = 10;
  int32_t FHeight = 20;
  // Hidden below a visible parent, so hiding is also checked one level down.
  int32_t FCode = 0;
};
PLATFORM_PUBLISH(TShade,
  .Property<&TShade::FWidth>(u"Width")
  .Property<&TShade::FHeight>(u"Height")
  .Property<&TShade::FCode>(u"Code").Hidden())

class TLamp : public TComponent {
  PLATFORM_CLASS(TLamp, TComponent)
public:
  using TComponent::TComponent;
  // The spin box test expects this 40 as the starting value of the editor.
  int32_t FWatts = 40;
  bool FOn = false;
  double FDim = 0.5;
  String FLabel = u"Desk";
  TShade FOwnShade;
  // Points at the lamp's own member, so the shade lives exactly as long as the lamp and needs no
  // separate release.
  TShade* FShade = &FOwnShade;
  int32_t FSerial = 7;
  // Published without a category, so it lands under "Other" together with the inherited Name and
  // Tag.
  int32_t FAge = 1;
};
// Inherited from TComponent, with no category: Name and Tag, declared first.
PLATFORM_PUBLISH(TLamp,
  .Property<&TLamp::FWatts>(u"Watts").Category(u"Power").Range(0, 100).Step(5).DisplayName(u"Power draw")
      .Description(u"Electrical power in watts.")
  .Property<&TLamp::FOn>(u"On").Category(u"Power")
  .Property<&TLamp::FDim>(u"Dim").Category(u"Light").Range(0, 1).Step(0.25)
  .Property<&TLamp::FLabel>(u"Label").Category(u"Look").ReadOnly()
  .Property<&TLamp::FShade>(u"Shade").Category(u"Look")
  .Property<&TLamp::FSerial>(u"Serial").Hidden()
  .Property<&TLamp::FAge>(u"Age"))

// Every row in tree order: a category header as "[name]", a property as its dotted path. Each
// row's parent and IndexOfPath lead back to it.
QStringList Layout(const TPropertyModel& AModel, const QModelIndex& AParent = {}) {
  // Walks depth first, adding a row before its children. It returns a value, so it can use EXPECT
  // but not ASSERT, which needs a void function; after a mismatch the walk goes on and the whole
  // layout is still compared.
  QStringList rows;
  for (int row = 0; row < AModel.rowCount(AParent); ++row) {
    const QModelIndex index = AModel.index(row, TPropertyModel::NameColumn, AParent);
    EXPECT_EQ(AModel.parent(index), AParent);
    // Headers are told apart by role first, and only property rows are looked up again by path.
    if (index.data(TPropertyModel::CategoryHeaderRole).toBool()) {
      rows << QLatin1Char('[') + index.data().toString() + QLatin1Char(']');
    } else {
      const QString path = index.data(TPropertyModel::PathRole).toString();
      EXPECT_EQ(AModel.IndexOfPath(path), index) << path.toStdString();
      rows << path;
    }
    rows << Layout(AModel, index);
  }
  return rows;
}

class MetadataView : public ::testing::Test {
protected:
  // The list is filled before the model gets it. Members are destroyed in reverse order, so the
  // model goes before the list and the list before the lamp.
  MetadataView() {
    List.SetRoot(&Lamp);
    List.SetInstance(&Lamp);
    Model.SetPropertyList(&List);
  }
  // Gives the index in the value column, the one that is edited and carries the value; the name
  // column is what IndexOfPath returns by default.
  QModelIndex Value(const char* APath) const {
    return Model.IndexOfPath(QString::fromUtf8(APath), TPropertyModel::ValueColumn);
  }

  TLamp Lamp{nullptr};
  proplist::TPropertyList List{nullptr};
  TPropertyModel Model;
};

struct TLayoutRow {
  bool Grouped;
  TOrder Order;
  QStringList Rows;
};

// Combines the fixture with a parameter, so each layout case starts with a fresh lamp, list and
// model.
class Layouts : public MetadataView, public ::testing::WithParamInterface<TLayoutRow> {};

TEST_P(Layouts, RowsFollowGroupingAndOrderWithoutHiddenProperties) {
  // Both switches are set on a model that already has its list, so the rows must be arranged anew
  // and not just on loading.
  Model.SetGrouped(GetParam().Grouped);
  Model.SetOrder(GetParam().Order);
  EXPECT_EQ(Layout(Model), GetParam().Rows);
}

// All four pairs of grouping and order. Sorting by name goes by the published name, not the
// display name: ungrouped, Watts comes last, while "Power draw" would stand before Shade. The
// order also applies to nested rows, with Shade.Height first by name and Shade.Width first by
// declaration.
INSTANTIATE_TEST_SUITE_P(
    Lamp, Layouts,
    ::testing::Values(
        TLayoutRow{false,
                   TOrder::Name,
                   {"Age", "Dim", "Label", "Name", "On", "Shade", "Shade.Height", "Shade.Width", "Tag", "Watts"}},
        TLayoutRow{false,
                   TOrder::Declaration,
                   {"Name", "Tag", "Watts", "On", "Dim", "Label", "Shade", "Shade.Width", "Shade.Height", "Age"}},
        // Categories by name, "Other" last.
        TLayoutRow{true,
                   TOrder::Name,
                   {"[Light]", "Dim", "[Look]", "Label", "Shade", "Shade.Height", "Shade.Width", "[Power]", "On",
                    "Watts", "[Other]", "Age", "Name", "Tag"}},
        // Categories in the order first declared.
        TLayoutRow{true,
                   TOrder::Declaration,
                   {"[Power]", "Watts", "On", "[Light]", "Dim", "[Look]", "Label", "Shade", "Shade.Width",
                    "Shade.Height", "[Other]", "Name", "Tag", "Age"}}));

TEST_F(MetadataView, CategoryHeadersTakeNoEditsAndNoneDeclaredStaysFlat) {
  Model.SetGrouped(true);
  const QModelIndex header = Model.index(0, TPropertyModel::NameColumn);
  ASSERT_TRUE(TPropertyModel::IsCategoryHeader(header));
  // A header stands for no property, so callers must expect null here.
  EXPECT_EQ(Model.Property(header), nullptr);
  EXPECT_FALSE(Model.flags(header.siblingAtColumn(TPropertyModel::ValueColumn)) & Qt::ItemIsEditable);
  // Flags only advise a view; setData has to refuse the write by itself as well.
  EXPECT_FALSE(Model.setData(header.siblingAtColumn(TPropertyModel::ValueColumn), "1"));
  EXPECT_TRUE(header.data(TPropertyModel::SharedRole).toBool());

  // The shade alone declares no category: its rows stay flat.
  proplist::TPropertyList shade(nullptr);
  shade.SetInstance(&Lamp.FOwnShade);
  Model.SetPropertyList(&shade);
  // Grouping is still on, yet no "[Other]" header appears when there is no category to set it
  // against. Height comes before Width because the model sorts by name unless told otherwise, and
  // Code is hidden.
  EXPECT_EQ(Layout(Model), (QStringList{"Height", "Width"}));
}

TEST_F(MetadataView, NameColumnShowsTheDisplayNameAndTheFilterSearchesIt) {
  const QModelIndex name = Model.IndexOfPath("Watts");
  EXPECT_EQ(name.data().toString(), "Power draw");
  // The edit role keeps the published name, so code that needs the real name does not get the
  // label.
  EXPECT_EQ(name.data(Qt::EditRole).toString(), "Watts");
  // Both names are joined by a line break, so a search finds either; a property without a display
  // name gives its name just once.
  EXPECT_EQ(name.data(TPropertyModel::FilterRole).toString(), "Watts\nPower draw");
  EXPECT_EQ(Model.IndexOfPath("Age").data(TPropertyModel::FilterRole).toString(), "Age");
}

TEST_F(MetadataView, DescriptionGivesDisplayNameTypePathRangeAndText) {
  // One line each for label with type, path, range and text. Label below has neither range nor
  // text, so those lines are left out and "read-only" is added.
  EXPECT_EQ(TPropertyModel::Description(*Model.Property(Value("Watts"))),
            "Power draw: Integer\nWatts\nfrom 0 to 100\nElectrical power in watts.");
  EXPECT_EQ(TPropertyModel::Description(*Model.Property(Value("Label"))), "Label: string\nLabel\nread-only");
}

TEST_F(MetadataView, DeclaredReadOnlyIsGreyedAndRefused) {
  const QModelIndex label = Value("Label");
  EXPECT_FALSE(Model.flags(label) & Qt::ItemIsEditable);
  EXPECT_TRUE(label.data(Qt::ForegroundRole).isValid());
  // Writes straight to the model, past the missing edit flag, to show that the refusal does not
  // depend on the view.
  EXPECT_FALSE(Model.WriteText(label, "Floor"));
  EXPECT_EQ(Lamp.FLabel, u"Desk");
}

TEST_F(MetadataView, HiddenPropertiesHaveNoRow) {
  EXPECT_FALSE(Model.IndexOfPath("Serial").isValid());
  EXPECT_FALSE(Model.IndexOfPath("Shade.Code").isValid());
  // The neighbour of the hidden Code is still found, so the lookups above fail because of hiding
  // and not because nested paths do not work.
  EXPECT_TRUE(Model.IndexOfPath("Shade.Width").isValid());
}

// The spin box each ranged property gets, and the text it writes.
struct TSpinRow {
  const char* Path;
  // Chooses the expected editor: QDoubleSpinBox when true, QSpinBox when false.
  bool Decimal;
  // Compared for exact equality, which holds because values such as 0.25 and 0.75 have an exact
  // binary form.
  double Min, Max, Step;
  // Put into the box as if typed; it may lie outside the range, and Written then holds the limit.
  double Set;
  const char16_t* Written;
};

class SpinBoxes : public MetadataView, public ::testing::WithParamInterface<TSpinRow> {};

// Takes the delegate through the same steps as a view: create the editor, fill it, change it,
// write it back. The property's text at the end shows what really arrived.
TEST_P(SpinBoxes, HonourRangeAndStepAndWriteTheValue) {
  const TSpinRow& row = GetParam();
  propview::TPropertyDelegate delegate;
  QWidget parent;
  const QModelIndex index = Value(row.Path);
  // Declared after its parent widget, so the editor is deleted first and takes itself off the
  // parent, which then does not delete it again.
  std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), index));
  delegate.setEditorData(editor.get(), index);
  if (row.Decimal) {
    auto* spin = qobject_cast<QDoubleSpinBox*>(editor.get());
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), row.Min);
    EXPECT_EQ(spin->maximum(), row.Max);
    EXPECT_EQ(spin->singleStep(), row.Step);
    spin->setValue(row.Set);
  } else {
    auto* spin = qobject_cast<QSpinBox*>(editor.get());
    ASSERT_NE(spin, nullptr);
    // The starting value of Watts, fixed here because the integer rows all use that property.
    EXPECT_EQ(spin->value(), 40);
    EXPECT_EQ(spin->minimum(), row.Min);
    EXPECT_EQ(spin->maximum(), row.Max);
    EXPECT_EQ(spin->singleStep(), row.Step);
    // With 400 the box stops at its maximum of 100, so the model is handed a value in range and
    // has nothing to refuse.
    spin->setValue(static_cast<int>(row.Set));
  }
  delegate.setModelData(editor.get(), &Model, index);
  EXPECT_EQ(Model.Property(index)->GetAsString(), row.Written);
}

INSTANTIATE_TEST_SUITE_P(Lamp, SpinBoxes,
                         ::testing::Values(TSpinRow{"Watts", false, 0, 100, 5, 55, u"55"},
                                           TSpinRow{"Watts", false, 0, 100, 5, 400, u"100"}, // the box clamps
                                           TSpinRow{"Dim", true, 0, 1, 0.25, 0.75, u"0.75"}));

// Age declares neither range nor step. Only the absence of both kinds of spin box is checked, not
// the exact class of the editor.
TEST_F(MetadataView, NumbersWithoutRangeOrStepKeepTheLineEdit) {
  propview::TPropertyDelegate delegate;
  QWidget parent;
  std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), Value("Age")));
  EXPECT_EQ(qobject_cast<QSpinBox*>(editor.get()), nullptr);
  EXPECT_EQ(qobject_cast<QDoubleSpinBox*>(editor.get()), nullptr);
}

// The inspector: grouped by default, the two switches, the filter over display names.
class InspectorMetadata : public ::testing::Test {
protected:
  InspectorMetadata() { Inspector.SetObject(&Lamp, &Lamp); }
  // Reads the view's own model, so the result reflects the filter, unlike Layout, which reads the
  // source model.
  QStringList Shown() const {
    QStringList rows;
    Walk(Inspector.View()->model(), {}, rows);
    return rows;
  }
  // Goes depth first through the rows the filter lets pass, including those under collapsed
  // parents. Static, since it needs nothing but its arguments.
  static void Walk(const QAbstractItemModel* AModel, const QModelIndex& AParent, QStringList& ARows) {
    for (int row = 0; row < AModel->rowCount(AParent); ++row) {
      const QModelIndex index = AModel->index(row, 0, AParent);
      ARows << (index.data(TPropertyModel::CategoryHeaderRole).toBool()
                    ? QLatin1Char('[') + index.data().toString() + QLatin1Char(']')
                    : index.data(TPropertyModel::PathRole).toString());
      Walk(AModel, index, ARows);
    }
  }

  TLamp Lamp{nullptr};
  TPropertyInspector Inspector;
};

TEST_F(InspectorMetadata, GroupedByDefaultWithHeadersOpenAndSwitchesChangeTheLayout) {
  ASSERT_TRUE(Inspector.Grouped());
  // Categories start out sorted by name, so Light comes before Look and Power.
  EXPECT_EQ(Shown().first(), "[Light]");
  const QModelIndex header = Inspector.View()->model()->index(0, 0);
  EXPECT_TRUE(Inspector.View()->isExpanded(header));

  Inspector.DeclarationOrderAction()->trigger();
  EXPECT_TRUE(Inspector.DeclarationOrder());
  // Power leads now because Watts, the first property with a category, declares it.
  EXPECT_EQ(Shown().mid(0, 3), (QStringList{"[Power]", "Watts", "On"}));

  Inspector.GroupAction()->trigger();
  EXPECT_FALSE(Inspector.Grouped());
  // Turning grouping off leaves the declaration order on, so the inherited Name and Tag come
  // first.
  EXPECT_EQ(Shown().mid(0, 3), (QStringList{"Name", "Tag", "Watts"}));
  Inspector.SetDeclarationOrder(false);
  EXPECT_EQ(Shown().mid(0, 2), (QStringList{"Age", "Dim"}));
}

TEST_F(InspectorMetadata, SwitchingKeepsTheCurrentRowAndTheFilterFindsDisplayNames) {
  Inspector.View()->setCurrentIndex(Inspector.FilterModel()->mapFromSource(Inspector.Model()->IndexOfPath("Watts")));
  Inspector.SetGrouped(false);
  // Watts has moved from below its header to the top level, so its old position is no use; the
  // current row must be found again as the same property.
  EXPECT_EQ(Inspector.View()->currentIndex().data(TPropertyModel::PathRole).toString(), "Watts");
  EXPECT_EQ(Inspector.DescriptionText(), "Power draw: Integer\nWatts\nfrom 0 to 100\nElectrical power in watts.");

  Inspector.SetGrouped(true);
  Inspector.SetFilterText("DRAW");
  // The case differs and "draw" occurs only in the display name. The header stays as the parent of
  // the match, while On, in the same category, is dropped.
  EXPECT_EQ(Shown(), (QStringList{"[Power]", "Watts"}));
  Inspector.SetFilterText("shade.");
  // The dot occurs only in nested paths, so the two children match and Shade and its header stay
  // to hold them.
  EXPECT_EQ(Shown(), (QStringList{"[Look]", "Shade", "Shade.Height", "Shade.Width"}));
}

TEST_F(InspectorMetadata, OutOfRangeTextIsRefusedInTheStatusLine) {
  // 101 is one past the upper limit, so the limit itself is tested; the message names both the
  // range and the refused number.
  EXPECT_FALSE(Inspector.WriteValue("Watts", "101"));
  EXPECT_TRUE(Inspector.StatusText().contains("takes 0 to 100, not 101")) << Inspector.StatusText().toStdString();
  EXPECT_EQ(Lamp.FWatts, 40);
  // A hidden property cannot be written by its path either, though the lamp does have it.
  EXPECT_FALSE(Inspector.WriteValue("Serial", "1"));
  EXPECT_EQ(Lamp.FSerial, 7);
}

} // namespace metadataview
