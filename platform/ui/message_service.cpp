#include "platform/ui/message_service.h"

#include <iostream>
#include <utility>

#include <QApplication>
#include <QMessageBox>

#include "platform/ui/qt_convert.h"

namespace platform::ui {
namespace {

// A modal box with one button; without a Qt application the text goes to standard error.
void ShowMessageBox(const String& text) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::cerr << ToUtf8(text) << '\n';
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

TMessageService& Service() {
  static TMessageService service;
  return service;
}

} // namespace

void ShowMessage(const String& AText) {
  if (const TMessageService& service = Service()) service(AText);
  else ShowMessageBox(AText);
}

TMessageService SetMessageService(TMessageService AService) { return std::exchange(Service(), std::move(AService)); }

} // namespace platform::ui
