// proptree_inspector [FILE]: opens the form description in FILE (without one, the demo
// window's own description), shows the live form and beside it the property inspector.

#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeView>

#include "Inspector/inspector_window.h"
#include "PropIntf/property_interface.h"
#include "PropView/property_model.h"
#include "platform/ui/application.h"
#include "platform/ui/event_guard.h"

namespace {

// Saves one picture of the form and the inspector as they stand on the screen.
bool SavePicture(inspector::TInspectorWindow& AWindow, const QString& AFileName) {
  QWidget* form = AWindow.Form() ? AWindow.Form()->Window() : nullptr;
  QRect area = AWindow.frameGeometry();
  if (form) area = area.united(form->frameGeometry());
  QPixmap picture(area.size());
  picture.fill(QColor(0x5a, 0x6b, 0x7d));
  QPainter painter(&picture);
  if (form) painter.drawPixmap(form->geometry().topLeft() - area.topLeft(), form->grab());
  painter.drawPixmap(AWindow.geometry().topLeft() - area.topLeft(), AWindow.grab());
  painter.end();
  return picture.save(AFileName, "PNG");
}

// For the picture: the inspector's tree opened at a few rows, the Cursor row current.
void ShowSomeRows(propview::TPropertyInspector& AInspector) {
  for (const char* path : {"BorderIcons", "Fill", "FormFactor"}) {
    const QModelIndex index = AInspector.Model()->IndexOfPath(QString::fromLatin1(path));
    AInspector.View()->expand(AInspector.FilterModel()->mapFromSource(index));
  }
  AInspector.View()->setCurrentIndex(
      AInspector.FilterModel()->mapFromSource(AInspector.Model()->IndexOfPath(QStringLiteral("Cursor"))));
}

} // namespace

int main(int argc, char** argv) {
  using platform::ui::Application;
  try {
    propintf::RegisterComponents();
    Application.Initialize();
    int status = 0;
    {
      inspector::TInspectorWindow window;
      const bool opened = argc > 1 ? window.OpenFile(QString::fromLocal8Bit(argv[1])) : window.OpenDemo();
      if (!opened) {
        std::cerr << window.LastError().toStdString() << '\n';
        return 1;
      }
      window.ShowBeside();
      if (const char* path = std::getenv("PROPTREE_SCREENSHOT"); path && *path) {
        ShowSomeRows(*window.Inspector());
        const QString file = QString::fromLocal8Bit(path);
        QTimer::singleShot(500, qApp, [&window, file] {
          if (!SavePicture(window, file)) std::cerr << "The picture could not be saved to " << file.toStdString() << '\n';
          QCoreApplication::quit();
        });
      }
      status = QApplication::exec();
    }
    Application.Finalize();
    return status;
  } catch (...) {
    platform::ui::ShowEscapedException();
    Application.Finalize();
    return 1;
  }
}
