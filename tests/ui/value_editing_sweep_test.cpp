#include <gtest/gtest.h>

#include <QWidget>

#include "platform/text/text.h"
#include "support/string_printer.h"
#include "ui/main_window_fixture.h"

namespace valueeditingsweeptest {

using namespace platform;
using namespace platform::ui;

// The path of p and of every property in the tree below it, in list order.
void CollectPaths(const proplist::TProperty& p, std::vector<String>& paths) {
  paths.push_back(String(p.FullName()));
  if (const proplist::TPropertyList* nested = p.Properties())
    for (int32_t i = 0; i < nested->Count(); ++i) CollectPaths(*nested->Properties(i), paths);
}

// Texts no property is meant to take: empty, blanks, very long, a lone surrogate, numbers out
// of every range, stray brackets, and the shown text in other letter case.
std::vector<String> HostileTexts(const String& shown) {
  String swapped = shown;
  for (char16_t& c : swapped) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    else if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  std::vector<String> texts{u"", u" ", u"   ", String(10000, u'7'), String(10000, u'x'), u"\xD800", u"a\xDC00z"};
  texts.insert(texts.end(), {u"1e999", u"NaN", u"-INF", u"[", u"]", u"[,]", u"[biSystemMenu,]"});
  texts.insert(texts.end(), {u"2147483648", u"2147483647", u"-2147483648", u"-1", u"0", u"32767"});
  texts.insert(texts.end(), {u"cmpPropertyInterface", u"frmMain", swapped});
  return texts;
}

// Presses Find for every property path of the window, then Set with the shown text, with each
// choice and with hostile texts. A write that changed the value is undone before the next,
// so that hiding, minimizing, shrinking or renaming the window does not spoil the steps after.
using ValueEditingSweep = MainWindowFixture;

TEST_F(ValueEditingSweep, EveryPathEveryChoiceAndHostileTexts_OnlyTheOneMessageAndNothingLost) {
  Form->Show();
  std::vector<String> paths;
  for (int32_t i = 0; i < Form->cmpPropertyInterface->Count(); ++i)
    CollectPaths(*Form->cmpPropertyInterface->Properties(i), paths);
  ASSERT_GT(paths.size(), 40u);
  int32_t accepted = 0;
  int32_t rejected = 0;
  for (const String& path : paths) {
    SCOPED_TRACE(ToUtf8(path));
    Find(path);
    proplist::TProperty* p = Form->FoundProperty();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Recorder.Messages.empty()) << ToUtf8(Recorder.Messages.front());
    const String original = Form->cmbValue->Text();
    const std::vector<String> choices = Choices();
    EXPECT_EQ(original, p->GetAsString());

    std::vector<String> texts{original};
    texts.insert(texts.end(), choices.begin(), choices.end());
    const std::vector<String> hostile = HostileTexts(original);
    texts.insert(texts.end(), hostile.begin(), hostile.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const String& text = texts[i];
      SCOPED_TRACE(::testing::Message() << "text " << i << ": " << ToUtf8(text.substr(0, 40)));
      const String before = p->GetAsString();
      Set(text);
      Application.ProcessMessages();
      EXPECT_EQ(Form->cmbValue->Text(), text);
      EXPECT_EQ(Choices(), choices);
      if (i == 0) {
        EXPECT_TRUE(Recorder.Messages.empty()) << "the shown text was refused";
      }
      if (Recorder.Messages.empty()) {
        ++accepted;
      } else {
        ++rejected;
        EXPECT_EQ(Recorder.Messages, std::vector<String>{u"Invalid property value"});
        EXPECT_EQ(p->GetAsString(), before) << "a refused text changed the value";
        Recorder.Messages.clear();
      }
      if (p->GetAsString() != original) {
        try {
          p->SetAsString(original);
        } catch (const std::exception& e) {
          ADD_FAILURE() << "the value could not be put back: " << e.what();
        }
      }
      ASSERT_TRUE(Form->Visible());
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(rejected, 0);
  EXPECT_EQ(Form->Name(), u"frmMain");
  EXPECT_EQ(Form->Window()->size(), QSize(360, 104));
  EXPECT_EQ(Form->Caption(), u"Property Tree");
}

} // namespace valueeditingsweeptest
