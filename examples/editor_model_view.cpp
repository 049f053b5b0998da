// The editor's model in the inspector widget: a scene whose entities expand into their
// transforms, materials and colours, each field edited in place. With a file name it expands
// the player, saves a picture of the window to that file and exits instead of running it.
#include <QApplication>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include "PropView/property_inspector.h"
#include "PropView/property_model.h"
#include "editor_model.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  editor::TScene scene(nullptr);
  scene.SetName(u"Level1");
  scene.Player.Name = "Hero";
  scene.Player.Place.Position = {2, 1.5f, -4};
  scene.Player.Look.Blend = editor::BlendMode::Translucent;
  render::SetGreen(scene.Player.Look.Tint, 128);
  scene.Player.Flags = static_cast<editor::EntityFlags>(static_cast<uint64_t>(editor::EntityFlags::CastShadow) |
                                                        static_cast<uint64_t>(editor::EntityFlags::EditorOnly));
  scene.Lamp.Name = "Lamp";
  int status = 0;
  {
    propview::TPropertyInspector inspector;
    inspector.setWindowTitle("Level1: TScene");
    inspector.SetDeclarationOrder(true);
    inspector.SetObject(&scene, &scene);
    inspector.resize(420, 600);
    inspector.show();
    for (const char* path :
         {"Player", "Player.Transform", "Player.Transform.Position", "Player.Material", "Player.Material.Tint"}) {
      const QModelIndex row = inspector.FilterModel()->mapFromSource(inspector.Model()->IndexOfPath(path));
      inspector.View()->expand(row);
    }
    inspector.View()->setCurrentIndex(
        inspector.FilterModel()->mapFromSource(inspector.Model()->IndexOfPath("Player.Transform.Position.Y")));
    if (argc > 1) {
      QApplication::processEvents();
      status = inspector.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    } else {
      status = QApplication::exec();
    }
    inspector.SetObject(nullptr, nullptr);
  }
  return status;
}
