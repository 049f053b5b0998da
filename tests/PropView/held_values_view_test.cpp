// The inspector gives an optional value or an owned pointer a value and clears it, from the
// tree's context menu, as steps of the undo history; a pointer's rows follow its record.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QAction>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QUndoStack>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "platform/rtti/registration.h"

namespace heldview {

// The record that Extent owns; its fields become rows only while a record exists.
struct Size {
  double W = 0;
  double H = 0;
};

class TPanel : public platform::TComponent {
  PLATFORM_CLASS(TPanel, platform::TComponent)
public:
  using TComponent::TComponent;
  // Empty at first, which is distinct from holding 0: the first test depends on telling the two
  // apart.
  std::optional<float> Roughness;
  std::unique_ptr<Size> Extent;
  int32_t Depth = 0;
};

PLATFORM_PUBLISH(Size, .Property<&Size::W>(u"W").Property<&Size::H>(u"H"))
PLATFORM_PUBLISH(TPanel, .Property<&TPanel::Roughness>(u"Roughness")
                             .Property<&TPanel::Extent>(u"Extent")
                             .Property<&TPanel::Depth>(u"Depth"))

} // namespace heldview

namespace {

using propview::TPropertyInspector;

class HeldValuesView : public ::testing::Test {
protected:
  HeldValuesView() { Widget.SetObject(&Panel, &Panel); }
  // Detaches the panel before the members go; Widget, declared last, is then destroyed first.
  ~HeldValuesView() override { Widget.SetObject(nullptr, nullptr); }

  // Makes the row current, since the create and clear actions are enabled according to the current
  // row. The source index is mapped because the view shows the filter model.
  void Select(const QString& APath) {
    Widget.View()->setCurrentIndex(Widget.FilterModel()->mapFromSource(Widget.Model()->IndexOfPath(APath)));
  }
  // Asks the source model, so a row counts as shown even when its parent is collapsed in the view.
  bool Shown(const QString& APath) const { return Widget.Model()->IndexOfPath(APath).isValid(); }

  heldview::TPanel Panel{nullptr};
  TPropertyInspector Widget;
};

TEST_F(HeldValuesView, OptionalIsGivenAValueAndClearedAsUndoableSteps) {
  Select("Roughness");
  EXPECT_TRUE(Widget.CreateAction()->isEnabled());
  EXPECT_FALSE(Widget.ClearAction()->isEnabled());
  Widget.CreateAction()->trigger();
  // Comparing an optional with a number is true only when it holds one, so this checks both that a
  // value exists and that it is zero.
  EXPECT_EQ(Panel.Roughness, 0.0F);
  EXPECT_FALSE(Widget.CreateAction()->isEnabled());
  EXPECT_TRUE(Widget.ClearAction()->isEnabled());
  Widget.ClearAction()->trigger();
  EXPECT_FALSE(Panel.Roughness.has_value());
  // The history holds create, then clear. The first undo takes back the clear and returns 0, the
  // second takes back the create and leaves the optional empty.
  Widget.UndoStack()->undo();
  EXPECT_EQ(Panel.Roughness, 0.0F);
  Widget.UndoStack()->undo();
  EXPECT_FALSE(Panel.Roughness.has_value());
  Select("Depth");
  EXPECT_FALSE(Widget.CreateAction()->isEnabled());
  EXPECT_FALSE(Widget.ClearAction()->isEnabled());
  // A plain integer has no empty state, so the call fails, says why in the status line and changes
  // nothing.
  EXPECT_FALSE(Widget.ClearValue("Depth"));
  EXPECT_EQ(Widget.StatusText(), "Depth cannot be cleared");
  for (QAction* action : {Widget.CreateAction(), Widget.ClearAction()})
    EXPECT_TRUE(Widget.View()->actions().contains(action)) << "in the tree's context menu";
}

TEST_F(HeldValuesView, OwnedPointerRowsFollowItsRecord) {
  EXPECT_FALSE(Shown("Extent.W"));
  ASSERT_TRUE(Widget.CreateValue("Extent"));
  // Must stop the test on failure, as the pointer is followed below.
  ASSERT_NE(Panel.Extent, nullptr);
  ASSERT_TRUE(Shown("Extent.W"));
  ASSERT_TRUE(Widget.WriteValue("Extent.W", "2.5"));
  EXPECT_EQ(Panel.Extent->W, 2.5);
  ASSERT_TRUE(Widget.ClearValue("Extent"));
  EXPECT_EQ(Panel.Extent, nullptr);
  EXPECT_FALSE(Shown("Extent.W"));
  Widget.UndoStack()->undo(); // a new record again, not the one freed
  ASSERT_NE(Panel.Extent, nullptr);
  EXPECT_TRUE(Shown("Extent.H"));
  // The record's type, offered as a choice, makes one too; the empty text clears it.
  ASSERT_TRUE(Widget.WriteValue("Extent", ""));
  EXPECT_FALSE(Shown("Extent.W"));
  // The choice is the type name in parentheses. The bare name "Size" is refused further down, and
  // the record already held stays.
  ASSERT_TRUE(Widget.WriteValue("Extent", "(Size)"));
  EXPECT_TRUE(Shown("Extent.W"));
  EXPECT_FALSE(Widget.WriteValue("Extent", "Size"));
  EXPECT_TRUE(Shown("Extent.W"));
}

} // namespace
