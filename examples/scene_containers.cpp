// A scene entity that holds its materials, tags, colour and statistics in standard containers:
// the tree lists one item per element, a path reaches any of them, the property API resizes
// them, and a form description saves them and reads them back byte for byte.
#include <array>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "PropList/property_list.h"
#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/rtti/registration.h"

namespace scene {

using namespace platform;

struct Material {
  std::string Name;
  double Roughness = 0.5;
};

class TEntity : public TComponent {
  PLATFORM_CLASS(TEntity, TComponent)
public:
  using TComponent::TComponent;
  std::vector<Material> Materials;
  std::vector<std::string> Tags;
  std::array<float, 4> Color{1, 1, 1, 1};
  std::map<std::string, int> Stats;
};

PLATFORM_PUBLISH(Material, .Property<&Material::Name>(u"Name").Property<&Material::Roughness>(u"Roughness"))
PLATFORM_PUBLISH(TEntity,
                 .Property<&TEntity::Materials>(u"Materials")
                 .Property<&TEntity::Tags>(u"Tags")
                 .Property<&TEntity::Color>(u"Color")
                 .Property<&TEntity::Stats>(u"Stats"))

} // namespace scene

int main() {
  using namespace platform;
  scene::TEntity entity(nullptr);
  entity.SetName(u"crate");
  entity.Materials = {{"wood", 0.75}, {"iron", 0.25}};
  entity.Stats = {{"health", 40}};

  proplist::TPropertyList list(nullptr);
  list.SetRoot(&entity);
  list.SetInstance(&entity);
  list.FindProperty(u"Materials[1].Name")->SetAsString(u"steel");
  list.FindProperty(u"Tags")->SetAsString(u"[\"heavy\", \"wooden\"]");
  list.FindProperty(u"Color[3]")->SetAsString(u"0.5");
  list.FindProperty(u"Stats")->AddKey(u"armour");
  list.FindProperty(u"Stats[armour]")->SetAsInteger(3);
  list.FindProperty(u"Materials")->InsertElement(0);
  list.FindProperty(u"Materials[0].Name")->SetAsString(u"paint");

  for (const char16_t* path : {u"Materials", u"Materials[2].Name", u"Tags", u"Color", u"Stats"})
    std::cout << ToUtf8(path) << " = " << ToUtf8(list.FindProperty(path)->GetAsString()) << '\n';

  const String saved = WriteForm(entity);
  std::cout << ToUtf8(saved);
  scene::TEntity copy(nullptr);
  ReadForm(copy, saved);
  const bool same = WriteForm(copy) == saved && copy.Materials.size() == 3 && copy.Stats.at("armour") == 3;
  std::cout << (same ? "read back byte for byte" : "read back differently") << '\n';
  return same ? 0 : 1;
}
