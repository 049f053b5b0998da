// proptree_inspector [FILE]: opens the form description in FILE (without one, the demo
// window's own description), shows the live form and beside it the property inspector.

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <QApplication>
#include <QMessageBox>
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

constexpr int TitleHeight = 26;

// Draws the window with a title strip above it (a virtual X server has no window manager to
// draw frames); APlace is where its title strip begins.
void DrawWindow(QPainter& APainter, QWidget& AWindow, const QPoint& APlace) {
  const QRect title(APlace, QSize(AWindow.width(), TitleHeight));
  APainter.fillRect(title, QColor(0x2f, 0x3b, 0x4a));
  APainter.setPen(Qt::white);
  APainter.drawText(
      title.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
      QString(AWindow.windowTitle()).replace(QStringLiteral("[*]"), AWindow.isWindowModified() ? "*" : ""));
  APainter.drawPixmap(APlace + QPoint(0, TitleHeight), AWindow.grab());
}

// Saves one picture of the form and the inspector side by side, as they stand on the screen.
bool SavePicture(inspector::TInspectorWindow& AWindow, const QString& AFileName) {
  constexpr int Margin = 16;
  QWidget* form = AWindow.Form() ? AWindow.Form()->Window() : nullptr;
  const int formWidth = form ? form->width() + Margin : 0;
  const int height = std::max(form ? form->height() : 0, AWindow.height()) + TitleHeight + 2 * Margin;
  QPixmap picture(Margin + formWidth + AWindow.width() + Margin, height);
  picture.fill(QColor(0x5a, 0x6b, 0x7d));
  QPainter painter(&picture);
  if (form) DrawWindow(painter, *form, QPoint(Margin, Margin));
  DrawWindow(painter, AWindow, QPoint(Margin + formWidth, Margin));
  painter.end();
  return picture.save(AFileName, "PNG");
}

// For the picture: the inspector's tree opened at a few rows and one edit made (Cursor, which
// then differs from its default and shows bold).
void ShowSomeRows(propview::TPropertyInspector& AInspector) {
  for (const char* path : {"BorderIcons", "Fill"}) {
    const QModelIndex index = AInspector.Model()->IndexOfPath(QString::fromLatin1(path));
    AInspector.View()->expand(AInspector.FilterModel()->mapFromSource(index));
  }
  AInspector.WriteValue(QStringLiteral("Cursor"), QStringLiteral("crHandPoint"));
  AInspector.View()->setCurrentIndex(AInspector.FilterModel()->mapFromSource(
      AInspector.Model()->IndexOfPath(QStringLiteral("Cursor"), propview::TPropertyModel::ValueColumn)));
}

// Runs the program's window until it closes. A file that cannot be opened leaves the window
// empty, as a failed Open leaves it, with the reason in a message box beside it; the picture
// mode then answers 1.
int RunWindow(int argc, char** argv) {
  inspector::TInspectorWindow window;
  const bool opened = argc > 1 ? window.OpenFile(QString::fromLocal8Bit(argv[1])) : window.OpenDemo();
  window.ShowBeside();
  if (!opened) {
    std::cerr << window.LastError().toStdString() << '\n';
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Open"), window.LastError(), QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  }
  if (const char* path = std::getenv("PROPTREE_SCREENSHOT"); path && *path) {
    if (opened) ShowSomeRows(*window.Inspector());
    const QString file = QString::fromLocal8Bit(path);
    QTimer::singleShot(500, qApp, [&window, file, opened] {
      if (!SavePicture(window, file)) std::cerr << "The picture could not be saved to " << file.toStdString() << '\n';
      QCoreApplication::exit(opened ? 0 : 1); // quit() would close the windows, which asks about the edit
    });
  }
  return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
  using platform::ui::Application;
  // Every way out goes through Finalize, so that the forms and the Qt application are freed
  // here and not among the exit handlers.
  int status = 1;
  try {
    propintf::RegisterComponents();
    Application.Initialize();
    status = RunWindow(argc, argv);
  } catch (...) {
    platform::ui::ShowEscapedException();
  }
  Application.Finalize();
  return status;
}
