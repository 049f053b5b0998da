// The editor's model at work: walks a scene's property tree, edits it by path as text, saves it
// as a form description and reads it back into a new scene, which must save the same bytes.
#include <iomanip>
#include <iostream>
#include <string>

#include "PropList/property_list.h"
#include "editor_model.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"

namespace {

using namespace platform;
using proplist::TProperty;
using proplist::TPropertyList;

// Every item below Path, indented by its level: name, type and text.
void Print(const TPropertyList& list) {
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TProperty& p = *list.Properties(i);
    const std::string name = std::string(2 * static_cast<std::size_t>(p.Level()), ' ') + ToUtf8(p.Name());
    std::cout << std::left << std::setw(24) << name << std::setw(18) << ToUtf8(p.TypeName()) << ToUtf8(p.GetAsString())
              << '\n';
    Print(*p.Properties());
  }
}

// Sets the item at a dotted path from text, as an editor's value box does.
void Edit(TPropertyList& tree, StringView path, StringView text) {
  TProperty* p = tree.FindProperty(path);
  if (!p) throw Exception(u"No property " + String(path));
  p->SetAsString(String(text));
  std::cout << ToUtf8(p->FullName()) << " = " << ToUtf8(p->GetAsString()) << '\n';
}

} // namespace

int main() {
  try {
    editor::TScene scene(nullptr);
    scene.SetName(u"Level1");
    TPropertyList tree(nullptr);
    tree.SetRoot(&scene);
    tree.SetInstance(&scene);

    Edit(tree, u"Player.Name", u"Hero");
    Edit(tree, u"Player.Transform.Position.Y", u"1.5");
    Edit(tree, u"Player.Transform.Scale.Z", u"0");
    Edit(tree, u"Player.Material.Blend", u"Translucent");
    Edit(tree, u"Player.Material.Tint.Green", u"128");
    Edit(tree, u"Player.Flags", u"[CastShadow,EditorOnly,Locked]");
    Edit(tree, u"Lamp.Name", u"Lamp");
    Edit(tree, u"Lamp.Material.Shader", u"emissive");
    Edit(tree, u"Lamp.Flags", u"[ReceiveShadow,Static]");
    std::cout << '\n';
    Print(tree);

    const String saved = WriteForm(scene);
    std::cout << '\n' << ToUtf8(saved);
    editor::TScene copy(nullptr);
    ReadForm(copy, saved);
    if (WriteForm(copy) != saved || copy.Player.Look.Tint.Rgba != scene.Player.Look.Tint.Rgba) {
      std::cout << "The scene read back saves other bytes\n";
      return 1;
    }
    std::cout << "Read back: the same bytes\n";
    return 0;
  } catch (const Exception& e) {
    std::cout << "Error: " << ToUtf8(e.Message()) << '\n';
    return 1;
  }
}
