// Records held by value in the inspector: their rows expand into their fields, a field is
// edited in place (written back through the setter when the record has one), a record row
// itself takes no text, and a record without a setter shows read-only fields.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTreeView>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace recordview {

struct Vec3 {
  double X = 0;
  double Y = 0;
  double Z = 0;
};
PLATFORM_PUBLISH(Vec3, .Property<&Vec3::X>(u"X").Property<&Vec3::Y>(u"Y").Property<&Vec3::Z>(u"Z"))

// Position is a field; Scale goes through a setter that refuses 0 on any axis; Bounds has no setter.
class TNode : public platform::TComponent {
  PLATFORM_CLASS(TNode, platform::TComponent)
public:
  using TComponent::TComponent;
  // Returns a copy, so changing one field of it does not reach the node until the whole record is
  // passed to SetScale.
  Vec3 GetScale() const { return FScale; }
  void SetScale(const Vec3& value) {
    // Checked before the assignment, so a refused value leaves both FScale and the counter as they
    // were.
    if (value.X == 0 || value.Y == 0 || value.Z == 0) throw platform::Exception(u"A scale of 0 is refused");
    FScale = value;
    ++ScaleWrites;
  }
  // Builds a new record on each call, so there is no stored field that an edit could change.
  Vec3 GetBounds() const { return {4, 5, 6}; }

  Vec3 Position;
  // Starts at 1 on every axis because a field edit sends the whole record: with zeros elsewhere,
  // the setter would refuse any single change.
  Vec3 FScale{1, 1, 1};
  // Counts accepted writes, which lets a test see how often the setter ran.
  int32_t ScaleWrites = 0;
};
PLATFORM_PUBLISH(TNode,
                 .Property<&TNode::Position>(u"Position")
                 .Property<&TNode::GetScale, &TNode::SetScale>(u"Scale")
                 .Property<&TNode::GetBounds>(u"Bounds"))

} // namespace recordview

namespace {

using propview::TPropertyInspector;
using propview::TPropertyModel;

class RecordView : public ::testing::Test {
protected:
  RecordView() { Widget.SetObject(&Node, &Node); }
  // Detaches the widget while the node still exists.
  ~RecordView() override { Widget.SetObject(nullptr, nullptr); }

  TPropertyModel& Model() const { return *Widget.Model(); }
  // An index of the source model, for direct data and setData calls; the view needs ViewIndex
  // instead.
  QModelIndex Value(const QString& APath) const { return Model().IndexOfPath(APath, TPropertyModel::ValueColumn); }
  QModelIndex ViewIndex(const QString& APath, int AColumn = 0) const {
    return Widget.FilterModel()->mapFromSource(Model().IndexOfPath(APath, AColumn));
  }

  recordview::TNode Node{nullptr};
  TPropertyInspector Widget;
};

TEST_F(RecordView, RecordRowsExpandIntoTheirFieldsAndTakeNoTextThemselves) {
  for (const QString& record : {QStringLiteral("Position"), QStringLiteral("Scale"), QStringLiteral("Bounds")}) {
    SCOPED_TRACE(record.toStdString());
    const QModelIndex name = Model().IndexOfPath(record);
    ASSERT_TRUE(name.isValid());
    EXPECT_EQ(Model().rowCount(name), 3);
    // With this flag set, the view would treat the row as a leaf and offer no way to expand it.
    EXPECT_FALSE(Model().flags(name) & Qt::ItemNeverHasChildren);
    // The record row shows its type name in brackets in place of a value.
    EXPECT_EQ(Value(record).data(Qt::DisplayRole).toString(), "(Vec3)");
    EXPECT_FALSE(Model().flags(Value(record)) & Qt::ItemIsEditable);
  }
  EXPECT_EQ(Value("Scale.Y").data(Qt::DisplayRole).toString(), "1");
  Widget.View()->expand(ViewIndex("Position"));
  EXPECT_TRUE(Widget.View()->isExpanded(ViewIndex("Position")));
}

TEST_F(RecordView, FieldIsWrittenInPlaceOrBackThroughTheSetter) {
  EXPECT_TRUE(Model().flags(Value("Position.Y")) & Qt::ItemIsEditable);
  // Written through the model, as an editor's commit would be; the next write takes the widget's
  // path-based route.
  EXPECT_TRUE(Model().setData(Value("Position.Y"), "2.5", Qt::EditRole));
  EXPECT_EQ(Node.Position.Y, 2.5);
  EXPECT_TRUE(Widget.WriteValue("Scale.Z", "3"));
  EXPECT_EQ(Node.FScale.Z, 3);
  // One field edit makes one setter call, carrying {1, 1, 3}.
  EXPECT_EQ(Node.ScaleWrites, 1);
  EXPECT_EQ(Value("Scale.Z").data(Qt::DisplayRole).toString(), "3");
}

TEST_F(RecordView, RefusingSetterLeavesTheFieldAndReportsTheMessage) {
  QSignalSpy failed(&Model(), &TPropertyModel::WriteFailed);
  // The setter receives {0, 1, 1} and throws; the model turns the exception into a false result
  // and a signal.
  EXPECT_FALSE(Model().setData(Value("Scale.X"), "0", Qt::EditRole));
  EXPECT_EQ(Node.FScale.X, 1);
  ASSERT_EQ(failed.count(), 1);
  // Looks for the setter's text inside the message, which leaves room for other words around it.
  EXPECT_TRUE(failed.front().at(1).toString().contains("A scale of 0 is refused"))
      << failed.front().at(1).toString().toStdString();
  EXPECT_EQ(Value("Scale.X").data(Qt::DisplayRole).toString(), "1");
}

TEST_F(RecordView, FieldsOfARecordWithoutSetterAreReadOnly) {
  EXPECT_FALSE(Model().flags(Value("Bounds.X")) & Qt::ItemIsEditable);
  EXPECT_EQ(Value("Bounds.Y").data(Qt::DisplayRole).toString(), "5");
  QSignalSpy failed(&Model(), &TPropertyModel::WriteFailed);
  // Calling setData directly bypasses the flag that keeps the view from opening an editor, and the
  // write is still refused and reported once.
  EXPECT_FALSE(Model().setData(Value("Bounds.X"), "1", Qt::EditRole));
  EXPECT_EQ(failed.count(), 1);
}

TEST_F(RecordView, EditorOnAFieldCommitsWithEnter) {
  Widget.resize(400, 400);
  Widget.show();
  Widget.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Widget));
  // The parent is opened first, so that the field's row is on show when its editor is requested.
  Widget.View()->expand(ViewIndex("Position"));
  Widget.View()->setCurrentIndex(ViewIndex("Position.X"));
  Widget.View()->setFocus();
  QTest::keyClick(Widget.View(), Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(Widget.View()->indexWidget(ViewIndex("Position.X", 1)));
  ASSERT_TRUE(edit);
  edit->setText("-7.25");
  QTest::keyClick(edit, Qt::Key_Return);
  // The commit is completed from the event loop, so the field is checked after pending events have
  // run.
  QCoreApplication::processEvents();
  EXPECT_EQ(Node.Position.X, -7.25);
}

} // namespace
