// The embedding example of docs/inspector.md, compiled and run as a test.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QUndoStack>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "platform/objects/declared_defaults.h"
#include "platform/rtti/registration.h"
#include "support/string_printer.h"

namespace example {

// --- the example begins
class TLamp : public platform::TComponent {
  PLATFORM_CLASS(TLamp, platform::TComponent)
public:
  using TComponent::TComponent;
  platform::String FLabel = u"Desk";
  int32_t FWatts = 40;
  bool FOn = false;
  platform::TColor FColor{0x00FFFF}; // yellow: red in the low byte
};

PLATFORM_PUBLISH(TLamp,
  .Property<&TLamp::FLabel>(u"Label")
  .Property<&TLamp::FWatts>(u"Watts").Default(40)
  .Property<&TLamp::FOn>(u"On")
  .Property<&TLamp::FColor>(u"Color"))

// A window whose whole client area inspects the lamp. The lamp must outlive the window.
std::unique_ptr<QMainWindow> MakeLampWindow(TLamp& lamp) {
  auto window = std::make_unique<QMainWindow>();
  auto* inspector = new propview::TPropertyInspector;
  inspector->SetObject(&lamp, &lamp); // the root (for references and events), the object shown
  window->setCentralWidget(inspector);
  // Report refused texts somewhere else as well, if the status line is not enough.
  QObject::connect(
      inspector, &propview::TPropertyInspector::WriteFailed, window.get(),
      [w = window.get()](const QString& path, const QString& message) { w->setWindowTitle(path + ": " + message); });
  return window;
}
// --- the example ends

} // namespace example

TEST(EmbeddingExample, WindowInspectsAndEditsTheLamp) {
  example::TLamp lamp(nullptr);
  const std::unique_ptr<QMainWindow> window = example::MakeLampWindow(lamp);
  auto* inspector = qobject_cast<propview::TPropertyInspector*>(window->centralWidget());
  ASSERT_TRUE(inspector);
  EXPECT_EQ(inspector->Model()->rowCount(), 6) << "Color, Label, Name, On, Tag, Watts";
  EXPECT_TRUE(inspector->WriteValue("Watts", "60"));
  EXPECT_EQ(lamp.FWatts, 60);
  EXPECT_FALSE(inspector->WriteValue("On", "Maybe"));
  EXPECT_TRUE(window->windowTitle().startsWith("On: "));
  inspector->UndoStack()->undo();
  EXPECT_EQ(lamp.FWatts, 40);
}

TEST(EmbeddingExample, ANewLampHoldsEveryDeclaredDefault) {
  EXPECT_NO_THROW(platform::CheckDeclaredDefaults<example::TLamp>());
}
