// Shows a thermostat's properties in the inspector widget. With --check it writes one value
// through the widget, prints the result and exits instead of running the window.
#include <cstring>
#include <iostream>

#include <QApplication>

#include "PropView/property_inspector.h"
#include "platform/rtti/registration.h"

class TThermostat : public platform::TComponent {
  PLATFORM_CLASS(TThermostat, platform::TComponent)
public:
  using TComponent::TComponent;
  double FTarget = 20.5;
  bool FHeating = true;
};

PLATFORM_PUBLISH(TThermostat,
  .Property<&TThermostat::FTarget>(u"Target")
  .Property<&TThermostat::FHeating>(u"Heating"))

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TThermostat thermostat(nullptr);
  int status = 0;
  {
    propview::TPropertyInspector inspector;
    inspector.SetObject(&thermostat, &thermostat);
    if (argc > 1 && std::strcmp(argv[1], "--check") == 0) {
      if (!inspector.WriteValue("Target", "21.5")) return 1;
      std::cout << inspector.StatusText().toStdString() << '\n';
    } else {
      inspector.resize(360, 240);
      inspector.show();
      status = QApplication::exec();
    }
    inspector.SetObject(nullptr, nullptr);
  }
  return status;
}
