// Containers in the inspector: element rows made as they are shown, so a million elements
// expand and scroll without making a million items, and the element actions as undo steps.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QUndoStack>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace shelves {

// A plain record with no base class, published through PLATFORM_PUBLISH like the component below.
// The default of Fill still allows the braced initialisers used for Jars.
struct Jar {
  std::string Label;
  double Fill = 0.5;
};

class TShelf : public platform::TComponent {
  PLATFORM_CLASS(TShelf, platform::TComponent)
public:
  using TComponent::TComponent;
  std::vector<float> Samples;
  std::vector<int32_t> Numbers{1, 2, 3};
  // The two jars differ in both fields, so a test can tell which one is left after a removal:
  // taking out index 0 leaves "honey".
  std::vector<Jar> Jars{{"jam", 1}, {"honey", 0.25}};
  // A std::map sorts by key, so rows and comparisons follow the key text and not the order of
  // insertion.
  std::map<std::string, int32_t> Stock{{"apples", 3}, {"pears", 5}};
};

PLATFORM_PUBLISH(Jar, .Property<&Jar::Label>(u"Label").Property<&Jar::Fill>(u"Fill"))
PLATFORM_PUBLISH(TShelf,
                 .Property<&TShelf::Samples>(u"Samples")
                 .Property<&TShelf::Numbers>(u"Numbers")
                 .Property<&TShelf::Jars>(u"Jars")
                 .Property<&TShelf::Stock>(u"Stock"))

} // namespace shelves

namespace {

using propview::TPropertyInspector;
using propview::TPropertyModel;
using shelves::TShelf;

class ContainerRows : public ::testing::Test {
protected:
  // The small fixed size bounds how many rows the view can show at once, which the million element
  // test relies on. SetObject takes the shelf both as root and as the object shown.
  ContainerRows() {
    Shelf.SetName(u"shelf");
    Widget.resize(400, 300);
    Widget.SetObject(&Shelf, &Shelf);
  }
  // Lets go of the shelf while both members are still alive.
  ~ContainerRows() override { Widget.SetObject(nullptr, nullptr); }

  // The view works on the filter model, so an index found in the source model must be mapped
  // before it is used for expanding or selecting. An unknown path gives an invalid index. Ask
  // again after a change of structure instead of keeping an index.
  QModelIndex ViewIndex(const QString& APath, int AColumn = 0) const {
    return Widget.FilterModel()->mapFromSource(Widget.Model()->IndexOfPath(APath, AColumn));
  }
  // Reaches the element list below the widget, to see which items exist. APath must name a
  // property that has such a list, as neither pointer is tested.
  const proplist::TPropertyList& Elements(const char16_t* APath) const {
    return *Widget.Model()->PropertyList()->FindProperty(APath)->Properties();
  }

  // Declared before Widget and so destroyed after it: the inspected object outlives the inspector.
  TShelf Shelf{nullptr};
  TPropertyInspector Widget;
};

TEST_F(ContainerRows, MillionElements_ExpandAndScrollToTheEndMakingOnlyTheRowsShown) {
  // This writes to the vector behind the widget's back, so Rebuild must follow for the model to
  // take up the new size. 0.5 is exact in binary and reads back as "0.5".
  Shelf.Samples.assign(1'000'000, 0.5f);
  Widget.Rebuild();
  Widget.show();
  const QModelIndex samples = ViewIndex(QStringLiteral("Samples"));
  ASSERT_TRUE(samples.isValid());
  // The full count is known before any element row is expanded.
  EXPECT_EQ(Widget.FilterModel()->rowCount(samples), 1'000'000);
  EXPECT_EQ(samples.siblingAtColumn(TPropertyModel::ValueColumn).data().toString(), "(1000000 elements)");
  Widget.View()->expand(samples);
  Widget.View()->scrollToBottom();
  // Delivers the pending layout and paint events, so that the rows at the bottom have really been
  // asked for before the items are counted.
  QApplication::processEvents();
  const auto made = Elements(u"Samples").MadeItems().size();
  EXPECT_GT(made, 0u);
  // A loose limit: far more rows than fit in 300 pixels, far fewer than the million elements.
  EXPECT_LT(made, 1'000u);
  // Looked up after the count, so an item made by this lookup cannot distort it.
  const QModelIndex last = ViewIndex(QStringLiteral("Samples[999999]"), TPropertyModel::ValueColumn);
  ASSERT_TRUE(last.isValid());
  EXPECT_EQ(last.row(), 999'999);
  EXPECT_EQ(last.data().toString(), "0.5");
  EXPECT_EQ(last.parent(), samples);
}

TEST_F(ContainerRows, ElementActions_AreUndoStepsThatKeepTheExpandedRows) {
  Widget.View()->expand(ViewIndex(QStringLiteral("Jars")));
  // Numbers goes from {1, 2, 3} to {1, 2, 3, 0} by the append, to {0, 1, 2, 3, 0} by the insert
  // before index 0, and to {0, 3, 1, 2, 0} when the 3 at index 3 moves up two places.
  ASSERT_TRUE(Widget.AppendElement(QStringLiteral("Numbers")));
  ASSERT_TRUE(Widget.InsertElement(QStringLiteral("Numbers[0]")));
  ASSERT_TRUE(Widget.MoveElement(QStringLiteral("Numbers[3]"), -2));
  ASSERT_TRUE(Widget.RemoveElement(QStringLiteral("Jars[0]")));
  ASSERT_TRUE(Widget.AddKey(QStringLiteral("Stock"), QStringLiteral("plums")));
  ASSERT_TRUE(Widget.RenameKey(QStringLiteral("Stock[apples]"), QStringLiteral("quinces")));
  EXPECT_EQ(Shelf.Numbers, (std::vector<int32_t>{0, 3, 1, 2, 0}));
  ASSERT_EQ(Shelf.Jars.size(), 1u);
  EXPECT_EQ(Shelf.Jars[0].Label, "honey");
  // The added key starts with 0, and the renamed one keeps the 3 of "apples" but sorts to its new
  // place.
  EXPECT_EQ(Shelf.Stock, (std::map<std::string, int32_t>{{"pears", 5}, {"plums", 0}, {"quinces", 3}}));
  EXPECT_TRUE(Widget.View()->isExpanded(ViewIndex(QStringLiteral("Jars"))));
  // One step for each of the six calls; expanding a row adds none.
  EXPECT_EQ(Widget.UndoStack()->count(), 6);
  EXPECT_EQ(Widget.UndoStack()->text(5), "Rename Stock[apples] to [quinces]");

  while (Widget.UndoStack()->canUndo()) Widget.UndoStack()->undo();
  EXPECT_EQ(Shelf.Numbers, (std::vector<int32_t>{1, 2, 3}));
  ASSERT_EQ(Shelf.Jars.size(), 2u);
  EXPECT_EQ(Shelf.Jars[0].Label, "jam");
  EXPECT_EQ(Shelf.Stock, (std::map<std::string, int32_t>{{"apples", 3}, {"pears", 5}}));
  while (Widget.UndoStack()->canRedo()) Widget.UndoStack()->redo();
  EXPECT_EQ(Shelf.Numbers, (std::vector<int32_t>{0, 3, 1, 2, 0}));
  EXPECT_EQ(Shelf.Stock.count("quinces"), 1u);
  // After the redo only "honey" is left, so undoing the clear brings back one jar, not two.
  ASSERT_TRUE(Widget.ClearElements(QStringLiteral("Jars")));
  EXPECT_TRUE(Shelf.Jars.empty());
  Widget.UndoStack()->undo();
  EXPECT_EQ(Shelf.Jars.size(), 1u);
}

TEST_F(ContainerRows, MapKey_IsEditedInPlaceOnTheElementsName) {
  const QModelIndex name = ViewIndex(QStringLiteral("Stock[pears]"));
  ASSERT_TRUE(name.flags() & Qt::ItemIsEditable);
  // The editor starts with the bare key, not with the path "Stock[pears]".
  EXPECT_EQ(name.data(Qt::EditRole).toString(), "pears");
  EXPECT_TRUE(Widget.FilterModel()->setData(name, QStringLiteral("figs")));
  EXPECT_EQ(Shelf.Stock.count("figs"), 1u);
  EXPECT_EQ(Widget.UndoStack()->count(), 1);
  // "apples" is taken, so the rename is refused with a message and neither entry is lost or
  // overwritten.
  EXPECT_FALSE(Widget.RenameKey(QStringLiteral("Stock[figs]"), QStringLiteral("apples")));
  EXPECT_NE(Widget.StatusText().indexOf("holds the key"), -1) << Widget.StatusText().toStdString();
  EXPECT_EQ(Shelf.Stock, (std::map<std::string, int32_t>{{"apples", 3}, {"figs", 5}}));
}

TEST_F(ContainerRows, Actions_FollowTheCurrentRow) {
  Widget.View()->expand(ViewIndex(QStringLiteral("Numbers")));
  Widget.View()->setCurrentIndex(ViewIndex(QStringLiteral("Numbers[0]")));
  EXPECT_TRUE(Widget.AddElementAction()->isEnabled());
  EXPECT_TRUE(Widget.InsertElementAction()->isEnabled());
  EXPECT_TRUE(Widget.RemoveElementAction()->isEnabled());
  // The first element has nowhere to go up, only down.
  EXPECT_FALSE(Widget.MoveElementUpAction()->isEnabled());
  EXPECT_TRUE(Widget.MoveElementDownAction()->isEnabled());
  Widget.MoveElementDownAction()->trigger();
  EXPECT_EQ(Shelf.Numbers, (std::vector<int32_t>{2, 1, 3}));
  Widget.View()->setCurrentIndex(ViewIndex(QStringLiteral("Stock")));
  // The container's own row is no element, so there is no place to insert before, but its contents
  // can be cleared.
  EXPECT_FALSE(Widget.InsertElementAction()->isEnabled());
  EXPECT_TRUE(Widget.ClearElementsAction()->isEnabled());
  Widget.View()->setCurrentIndex(ViewIndex(QStringLiteral("Stock[pears]")));
  // "pears" is the second entry and still cannot move up, because the key alone decides a map
  // entry's place.
  EXPECT_FALSE(Widget.MoveElementUpAction()->isEnabled());
  Widget.RemoveElementAction()->trigger();
  EXPECT_EQ(Shelf.Stock.count("pears"), 0u);
}

} // namespace
