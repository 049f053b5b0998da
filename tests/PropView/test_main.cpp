#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

// The widget needs nothing but a Qt application: no window layer, offscreen unless told otherwise.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
