// A class whose registration is refused reaches the inspector as an error in its status line,
// at every selection, and never ends the process.
#include <gtest/gtest.h>

#include "PropView/property_inspector.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace registrationerror {

using namespace platform;

class TCaseTwinPanel : public TComponent {
  PLATFORM_CLASS(TCaseTwinPanel, TComponent)
public:
  TCaseTwinPanel() : TComponent(nullptr) {}
  int32_t FWidth = 0;
};
PLATFORM_PUBLISH(TCaseTwinPanel,
  .Property<&TCaseTwinPanel::FWidth>(u"Width")
  .Property<&TCaseTwinPanel::FWidth>(u"wIDTH"))

TEST(InspectorRegistrationError, SelectingTheObjectShowsTheErrorEachTime) {
  propview::TPropertyInspector inspector;
  for (int attempt = 0; attempt < 2; ++attempt) {
    TCaseTwinPanel panel;
    EXPECT_NO_THROW(inspector.SetObject(&panel, &panel));
    EXPECT_TRUE(inspector.StatusText().contains(QStringLiteral("wIDTH"))) << inspector.StatusText().toStdString();
    inspector.SetObject(nullptr, nullptr);
  }
}

} // namespace registrationerror
