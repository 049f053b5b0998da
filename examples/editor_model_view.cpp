// The editor's model in the inspector widget: a scene whose entities expand into their
// transforms, material slots, tags and statistics, each field edited in place. With a file name
// it expands the player, its first material and the lamp, saves a picture of the window to that file and
// exits instead of running it.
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
  scene.Player.Materials.resize(2);
  editor::Material& body = scene.Player.Materials[0];
  body.Name = "body";
  body.Blend = editor::BlendMode::Translucent;
  body.Roughness = 0.25f;
  render::SetGreen(body.Tint, 128);
  scene.Player.Materials[1].Name = "glass";
  scene.Player.Tags = {"hero", "controllable"};
  scene.Player.Stats = {{"armour", 3}, {"health", 40}};
  scene.Player.Flags = static_cast<editor::EntityFlags>(static_cast<uint64_t>(editor::EntityFlags::CastShadow) |
                                                        static_cast<uint64_t>(editor::EntityFlags::EditorOnly));
  scene.Lamp.Name = "Lamp";
  scene.Lamp.Parent = &scene.Player;
  int status = 0;
  {
    propview::TPropertyInspector inspector;
    inspector.setWindowTitle("Level1: TScene");
    inspector.SetDeclarationOrder(true);
    inspector.SetObject(&scene, &scene);
    inspector.resize(440, 720);
    inspector.show();
    for (const char* path : {"Player", "Player.Transform", "Player.Transform.Position", "Player.Materials",
                             "Player.Materials[0]", "Player.Stats", "Lamp"}) {
      const QModelIndex row = inspector.FilterModel()->mapFromSource(inspector.Model()->IndexOfPath(path));
      inspector.View()->expand(row);
    }
    inspector.View()->setCurrentIndex(
        inspector.FilterModel()->mapFromSource(inspector.Model()->IndexOfPath("Player.Materials[0].Roughness")));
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
