// The admissible values of a property, as texts.
#include <array>
#include <cstdint>

#include "PropList/ident_tables.h"
#include "PropList/property.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"
#include "platform/values/menu_service.h"
#include "platform/objects/platform_services.h"
#include "platform/rtti/type_declarations.h"

namespace proplist {

using namespace platform;

namespace {

// System colours 0x80000000 + 0 to 0x80000000 + 32 are offered when they have a name.
constexpr uint32_t SystemColorBase = 0x80000000u;
constexpr int32_t SystemColorCount = 33;
// Cursor codes 0 down to -32 are offered when they have a name.
constexpr int32_t LowestCursorCode = -32;

// A run of shortcut choices: the keys First to Last in ascending code order, each with Shift.
struct TShortCutRun {
  uint8_t First;
  uint8_t Last;
  TShiftState Shift;
};

// The shortcut choices after "(None)", in the order they are offered.
constexpr std::array<TShortCutRun, 13> ShortCutRuns = {{
    {'A', 'Z', {ssCtrl}},
    {vkF1, vkF12, {}},
    {vkF1, vkF12, {ssCtrl}},
    {vkF1, vkF12, {ssShift}},
    {vkF1, vkF12, {ssShift, ssCtrl}},
    {vkInsert, vkInsert, {}},
    {vkInsert, vkInsert, {ssShift}},
    {vkInsert, vkInsert, {ssCtrl}},
    {vkDelete, vkDelete, {}},
    {vkDelete, vkDelete, {ssShift}},
    {vkDelete, vkDelete, {ssCtrl}},
    {vkBack, vkBack, {ssAlt}},
    {vkBack, vkBack, {ssShift, ssAlt}},
}};

constexpr int32_t ShortCutRunsLength() {
  int32_t count = 0;
  for (const TShortCutRun& run : ShortCutRuns) count += run.Last - run.First + 1;
  return count;
}
static_assert(ShortCutRunsLength() == 82, "ShortCutRuns: 82 shortcuts follow \"(None)\"");

constexpr StringView NoShortCutText = u"(None)";

void AddColors(TStrings& Values) {
  for (const TColor color : BasicColors) Values.Add(ColorToString(color));
  String name;
  for (int32_t i = 0; i < SystemColorCount; ++i)
    if (ColorToIdent(TColor(static_cast<int32_t>(SystemColorBase + static_cast<uint32_t>(i))), name))
      Values.Add(name);
}

void AddCursors(TStrings& Values) {
  String name;
  for (int32_t code = 0; code >= LowestCursorCode; --code)
    if (CursorToIdent(TCursor(static_cast<int16_t>(code)), name)) Values.Add(name);
}

// Without a menu service only "(None)" is offered: it names no key, so it needs no text
// from the service, and the service is never called through a missing reference.
void AddShortCuts(TStrings& Values, IMenuService* Menu) {
  Values.Add(String(NoShortCutText));
  if (!Menu) return;
  for (const TShortCutRun& run : ShortCutRuns)
    for (int32_t key = run.First; key <= run.Last; ++key)
      Values.Add(Menu->ShortCutToText(detail::ShortCut(static_cast<uint16_t>(key), run.Shift)));
}

void AddModalResults(TStrings& Values) {
  String name;
  for (int32_t code = 0; code <= 14; ++code)
    if (detail::ModalResultToIdent(code, name)) Values.Add(name);
}

} // namespace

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
    const PTypeInfo type = PropType();
    if (type == TypeInfo<TColor>()) {
      AddColors(*Values);
    } else if (type == TypeInfo<TCursor>()) {
      AddCursors(*Values);
    } else {
      TIntfPtr<IMenuService> menu;
      TPlatformServices::Current().SupportsPlatformService(menu);
      if (type == TypeInfo<TShortCut>())
        AddShortCuts(*Values, menu.get());
      else if (type == TypeInfo<TModalResult>())
        AddModalResults(*Values);
    }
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
