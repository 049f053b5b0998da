// The admissible values of a property, as texts.
#include "PropList/ident_tables.h"
#include "PropList/property.h"

namespace proplist {

using namespace platform;

void TProperty::ValuesList(TStrings* Values) const {
  if (!Values) return;
  Values->Clear();

  // The variant type item, which alone is emulated under a variant property.
  if (Emulated()) {
    const TProperty* owner = OwnerProperty();
    if (owner && ValueCodec(owner->PropType()).Items == TValueItems::VariantType) {
      for (const TIdentMapEntry& row : detail::VariantNames) Values->Add(detail::VariantName(row.Value));
      return;
    }
  }

  const TValueCodec& codec = ValueCodec(PropType());
  if (codec.AddChoices) codec.AddChoices(ValueSite(), *Values);
}

} // namespace proplist
