#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "Inspector/form_document.h"
#include "Inspector/inspector_window.h"
#include "PropView/property_model.h"
#include "support/string_printer.h"

namespace {

using inspector::TInspectorWindow;
using propview::FromQString;
using propview::ToQString;

class InspectorProgram : public ::testing::Test {
protected:
  InspectorProgram() { EXPECT_TRUE(Window.OpenDemo()) << Window.LastError().toStdString(); }

  QString File(const QString& AName) const { return Directory.filePath(AName); }
  void WriteFile(const QString& AName, const QByteArray& AText) const {
    QFile file(File(AName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AText);
  }
  QStringList ListedComponents() const {
    QStringList items;
    for (int row = 0; row < Window.ComponentList()->count(); ++row) items << Window.ComponentList()->item(row)->text();
    return items;
  }

  QTemporaryDir Directory;
  TInspectorWindow Window;
};

TEST_F(InspectorProgram, ListsTheFormAndItsComponentsAndInspectsTheChosenOne) {
  const QStringList listed = ListedComponents();
  ASSERT_EQ(listed.size(), Window.Form()->ComponentCount() + 1);
  EXPECT_EQ(listed[0], "frmMain: TfrmMain");
  EXPECT_TRUE(listed.contains("btnFind: TButton"));
  EXPECT_TRUE(listed.contains("cmpPropertyInterface: TPropertyInterface"));
  EXPECT_EQ(Window.Inspector()->Instance(), Window.Form());
  Window.SelectComponent(static_cast<int>(listed.indexOf("btnFind: TButton")));
  EXPECT_EQ(Window.Inspector()->Instance(), Window.Form()->FindComponent(u"btnFind"));
  EXPECT_EQ(Window.Inspector()->Root(), Window.Form());
}

TEST_F(InspectorProgram, EditsApplyToTheLiveFormAndMarkTheTitle) {
  EXPECT_FALSE(Window.IsModified());
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Edited"));
  ASSERT_TRUE(Window.Inspector()->WriteValue("ClientWidth", "400"));
  EXPECT_EQ(Window.Form()->Caption(), u"Edited");
  EXPECT_EQ(Window.Form()->ClientWidth(), 400);
  EXPECT_TRUE(Window.IsModified());
  EXPECT_TRUE(Window.isWindowModified());
  Window.SelectComponent(static_cast<int>(ListedComponents().indexOf("btnFind: TButton")));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Name", "btnSearch"));
  EXPECT_TRUE(ListedComponents().contains("btnSearch: TButton")) << "the list follows a new name";
}

TEST_F(InspectorProgram, SavedEditsAreThereWhenTheFileIsOpenedAgain) {
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Saved \"title\""));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Fill.Kind", "bkSolid"));
  Window.SelectComponent(static_cast<int>(ListedComponents().indexOf("btnFind: TButton")));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Left", "200"));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Text", "Search"));
  EXPECT_FALSE(Window.Save()) << "the demo's description has no file yet";
  ASSERT_TRUE(Window.SaveAs(File("edited.form"))) << Window.LastError().toStdString();
  EXPECT_FALSE(Window.IsModified());
  EXPECT_EQ(Window.FileName(), File("edited.form"));
  EXPECT_TRUE(Window.windowTitle().startsWith("edited.form"));

  TInspectorWindow again;
  ASSERT_TRUE(again.OpenFile(File("edited.form"))) << again.LastError().toStdString();
  EXPECT_EQ(again.Form()->Caption(), u"Saved \"title\"");
  auto* button = again.Form()->FindComponent(u"btnFind");
  ASSERT_TRUE(button);
  const QList<QListWidgetItem*> found = again.ComponentList()->findItems("btnFind: TButton", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  again.SelectComponent(again.ComponentList()->row(found[0]));
  EXPECT_EQ(again.Inspector()->Instance(), button);
  EXPECT_EQ(again.Inspector()->Model()->IndexOfPath("Left", 1).data().toString(), "200");
  EXPECT_EQ(again.Inspector()->Model()->IndexOfPath("Text", 1).data().toString(), "Search");
  EXPECT_EQ(again.Inspector()->Model()->IndexOfPath("OnClick", 1).data().toString(), "btnFindClick");
}

TEST_F(InspectorProgram, UnreadableFileKeepsTheOpenFormAndSaysWhy) {
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Unsaved"));
  platform::ui::TForm* form = Window.Form();
  const QStringList listed = ListedComponents();
  WriteFile("bad.form", "object frmMain: TfrmMain\n  Caption = \"ok\"\n  Width = wide\nend\n");
  struct Row {
    QString File;
    QString Error;
  };
  for (const Row& row :
       {Row{File("bad.form"), "bad.form: Line 3: "}, Row{File("missing.form"), File("missing.form")}}) {
    EXPECT_FALSE(Window.OpenFile(row.File));
    EXPECT_TRUE(Window.LastError().startsWith(row.Error)) << Window.LastError().toStdString();
    EXPECT_EQ(Window.Form(), form);
    EXPECT_EQ(Window.Form()->Caption(), u"Unsaved");
    EXPECT_EQ(ListedComponents(), listed);
    EXPECT_TRUE(Window.IsModified());
    EXPECT_EQ(Window.Inspector()->Instance(), form);
  }
}

TEST_F(InspectorProgram, OpensAPlainFormDescription) {
  WriteFile("plain.form",
            "object Form1: TForm\n  Caption = \"Plain\"\n  object Label1: TLabel\n    Text = \"Hi\"\n  end\nend\n");
  ASSERT_TRUE(Window.OpenFile(File("plain.form"))) << Window.LastError().toStdString();
  EXPECT_EQ(Window.Form()->Caption(), u"Plain");
  EXPECT_EQ(ListedComponents(), QStringList({"Form1: TForm", "Label1: TLabel"}));
  EXPECT_FALSE(Window.IsModified());
}

TEST_F(InspectorProgram, UnsavedChangesAreAskedAbout) {
  QStringList asked;
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  Window.SetQuestion([&](const QString& text) {
    asked << text;
    return answer;
  });
  EXPECT_TRUE(Window.MayDiscardChanges()) << "nothing to lose";
  EXPECT_TRUE(asked.isEmpty());
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Changed"));
  Window.show();
  EXPECT_FALSE(Window.close()) << "Cancel keeps the window open";
  EXPECT_TRUE(Window.isVisible());
  EXPECT_EQ(asked.size(), 1);
  answer = QMessageBox::Discard;
  EXPECT_TRUE(Window.MayDiscardChanges());
  answer = QMessageBox::Save;
  ASSERT_TRUE(Window.SaveAs(File("first.form")));
  ASSERT_TRUE(Window.Inspector()->WriteValue("Caption", "Again"));
  EXPECT_TRUE(Window.MayDiscardChanges()) << "Save saves to the file";
  EXPECT_FALSE(Window.IsModified());
  EXPECT_TRUE(Window.close());
}

TEST(InspectorDocument, DemoDescriptionReadsBackIntoTheDemoForm) {
  const platform::String text = inspector::DemoDescription();
  EXPECT_TRUE(text.starts_with(u"object frmMain: TfrmMain"));
  const auto form = inspector::MakeForm(text);
  EXPECT_EQ(form->ClassName().view(), u"TfrmMain");
  EXPECT_EQ(form->Caption(), u"Property Tree");
}

} // namespace
