/*
 * Checks that exceptions raised in event handlers end as messages instead of leaving the event,
 * and that the message service can be swapped. TFaultyForm raises the kind of exception its Fault
 * field selects, and a click on its button reaches the handler through the names in the form
 * description. The service is shared by the whole program, so the tests that install their own put
 * the previous one back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <QPushButton>

#include "platform/rtti/registration.h"
#include "platform/ui/application.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/std_controls.h"
#include "support/string_printer.h"
#include "ui/message_recorder.h"

namespace eventguardtest {

using namespace platform;
using namespace platform::ui;

// A form whose button handler raises what it is told to.
class TFaultyForm : public TForm {
  PLATFORM_CLASS(TFaultyForm, TForm)
public:
  using TForm::TForm;
  TButton* btnGo = nullptr;
  void btnGoClick(TObject*) {
    // Counted before the throw, so failing clicks count too: three faults and one plain click give
    // 4.
    ++Clicks;
    if (Fault == 1) throw Exception(u"Platform failure");
    if (Fault == 2) throw std::runtime_error("library failure");
    if (Fault == 3) throw 42;
  }
  int Fault = 0;
  int Clicks = 0;

protected:
  StringView FormDescription() const override {
    return u"object frmFaulty: TFaultyForm\n object btnGo: TButton\n  OnClick = btnGoClick\n end\nend\n";
  }
};
// The description refers to btnGo and btnGoClick by these published names.
PLATFORM_PUBLISH(TFaultyForm, .Field<&TFaultyForm::btnGo>(u"btnGo").Method<&TFaultyForm::btnGoClick>(u"btnGoClick"))

TEST(EventGuard, ExceptionEscapingAHandler_IsShownAndTheLoopGoesOn) {
  MessageRecorder recorder;
  TFaultyForm* form = nullptr;
  Application.CreateForm(form);
  const char16_t* expected[] = {u"Platform failure", u"library failure", u"An unknown error occurred"};
  for (int fault = 1; fault <= 3; ++fault) {
    form->Fault = fault;
    form->btnGo->Button()->click();
    // One message per failing click: after fault 2 there are two, and the last is expected[1].
    ASSERT_EQ(recorder.Messages.size(), static_cast<std::size_t>(fault));
    EXPECT_EQ(recorder.Messages.back(), expected[fault - 1]);
  }
  form->Fault = 0;
  form->btnGo->Button()->click();
  EXPECT_EQ(form->Clicks, 4);
  EXPECT_EQ(recorder.Messages.size(), 3u);
  delete form;
}

TEST(MessageService, ShowMessageGoesToTheInstalledService) {
  std::vector<String> first;
  // The lambda refers to the local vector, so it has to be uninstalled before the test returns.
  TMessageService previous = SetMessageService([&](const String& text) { first.push_back(text); });
  ShowMessage(u"one");
  TMessageService mine = SetMessageService(std::move(previous));
  EXPECT_EQ(first, std::vector<String>{u"one"});
  ASSERT_TRUE(mine);
}

TEST(MessageService, FailingServiceDoesNotEscapeTheGuard) {
  TMessageService previous = SetMessageService([](const String&) { throw Exception(u"cannot show"); });
  bool ran = false;
  GuardEvent([&] {
    // Shows that the guarded body really ran, since a guard that skipped it would also let nothing
    // escape.
    ran = true;
    throw Exception(u"first");
  });
  SetMessageService(std::move(previous));
  EXPECT_TRUE(ran);
}

} // namespace eventguardtest
