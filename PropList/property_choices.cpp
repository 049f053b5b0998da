// The admissible values of a property, as texts.
#include "PropList/ident_tables.h"
#include "PropList/property.h"
#include "platform/objects/platform_services.h"
#include "platform/values/well_known_values.h"

namespace proplist {

using namespace platform;

void TProperty::ValuesList(TStrings* Values) const {
  if (!Values) return;
  Values->Clear();

  // The variant type item, which alone is emulated under a variant property.
  if (Emulated()) {
    const TProperty* owner = OwnerProperty();
    if (owner && owner->TypeKind() == tkVariant) {
      for (const TIdentMapEntry& row : detail::VariantNames) Values->Add(detail::VariantName(row.Value));
      return;
    }
  }

  switch (TypeKind()) {
  case tkInteger: {
    // Every integer type but those whose choices need no service fetches the menu service
    // once per call, before its choices, and releases it on return.
    const TWellKnownValues* known = FindWellKnownValues(PropType());
    TIntfPtr<IMenuService> menu;
    if (!known || known->ChoicesFetchMenuService) TPlatformServices::Current().SupportsPlatformService(menu);
    if (known) known->AddChoices(*Values, menu.get());
    break;
  }
  case tkEnumeration: {
    const int32_t min = MinValue();
    const int32_t max = MaxValue();
    for (int64_t v = min; v <= max; ++v) Values->Add(GetEName(static_cast<int32_t>(v)));
    break;
  }
  case tkClass: {
    const TComponent* root = Root();
    if (!root) break;
    for (int32_t i = 0; i < root->ComponentCount(); ++i) {
      const TComponent* component = root->Components(i);
      if (IsCompatibleObject(component) && !component->Name().empty()) Values->Add(component->Name());
    }
    break;
  }
  case tkInterface: {
    const TComponent* root = Root();
    if (!root) break;
    const TGUID guid = GUID();
    for (int32_t i = 0; i < root->ComponentCount(); ++i) {
      TComponent* component = root->Components(i);
      if (!component) continue;
      IInterfacePtr intf;
      if (component->GetInterface(guid, intf) && !component->Name().empty()) Values->Add(component->Name());
    }
    break;
  }
  default:
    break;
  }
}

} // namespace proplist
