#include <gtest/gtest.h>

#include <QtGlobal>

#include "PropIntf/property_interface.h"
#include "platform/ui/application.h"

namespace {

// Starts the Qt application (offscreen unless told otherwise) once the tests run, and frees
// it with the forms when they are done.
class QtEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    propintf::RegisterComponents();
    platform::ui::Application.Initialize();
  }
  void TearDown() override { platform::ui::Application.Finalize(); }
};

} // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtEnvironment);
  return RUN_ALL_TESTS();
}
