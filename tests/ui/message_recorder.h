#pragma once
// Records the texts of ShowMessage instead of showing a modal box, for as long as it lives.

#include <vector>

#include "platform/ui/message_service.h"

struct MessageRecorder {
  MessageRecorder()
      : Previous(platform::ui::SetMessageService([this](const platform::String& text) { Messages.push_back(text); })) {}
  ~MessageRecorder() { platform::ui::SetMessageService(std::move(Previous)); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<platform::String> Messages;
  platform::ui::TMessageService Previous;
};
