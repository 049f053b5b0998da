#pragma once
// A fresh demo window per test, with ShowMessage recorded, and the user's two buttons.

#include <gtest/gtest.h>

#include <QPushButton>

#include "Main/main_form.h"
#include "platform/ui/application.h"
#include "ui/message_recorder.h"

class MainWindowFixture : public ::testing::Test {
protected:
  void SetUp() override { platform::ui::Application.CreateForm(Form); }
  void TearDown() override { delete Form; }

  // Types the name and presses Find, as the user would.
  void Find(platform::StringView name) {
    Form->edtName->SetText(platform::String(name));
    Form->btnFind->Button()->click();
  }
  // Types the text into the value box and presses Set.
  void Set(platform::StringView text) {
    Form->cmbValue->SetText(platform::String(text));
    Form->btnValue->Button()->click();
  }
  std::vector<platform::String> Choices() const { return Form->cmbValue->Items()->ToVector(); }

  MessageRecorder Recorder;
  demo::TfrmMain* Form = nullptr;
};
