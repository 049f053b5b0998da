#include "platform/values/well_known_values.h"

#include <array>

#include "platform/objects/platform_services.h"
#include "platform/rtti/type_declarations.h"
#include "platform/text/exception.h"
#include "platform/text/nearest_name.h"
#include "platform/text/numbers.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"
#include "platform/values/menu_service.h"
#include "platform/values/modal_results.h"

namespace platform {
namespace {

// System colours 0x80000000 + 0 to 0x80000000 + 32 are offered when they have a name.
constexpr int32_t SystemColorCount = 33;
// Cursor codes 0 down to -32 are offered when they have a name.
constexpr int32_t LowestCursorCode = -32;

// Runs a parse; its EConvertError gains the name of Names nearest to the text, when one is close.
template <class Parse>
int32_t ParseNamed(StringView text, std::span<const TIdentMapEntry> names, Parse parse) {
  try {
    return parse(text);
  } catch (const EConvertError& e) {
    TNearestName nearest(text);
    for (const TIdentMapEntry& row : names) nearest.Consider(row.Name);
    throw EConvertError(e.Message() + nearest.Suggestion());
  }
}

// Colours.

String RenderColor(int32_t value) { return ColorToString(static_cast<TColor>(value)); }
int32_t ParseColor(StringView text) {
  return ParseNamed(text, ColorIdents(), [](StringView t) { return static_cast<int32_t>(StringToColor(t)); });
}

void AddColors(TStrings& values, IMenuService*) {
  for (const TColor color : BasicColors) values.Add(ColorToString(color));
  String name;
  for (int32_t i = 0; i < SystemColorCount; ++i)
    if (ColorToIdent(SystemColor(i), name)) values.Add(name);
}

bool ColorIdent(StringView ident, int32_t& value) noexcept {
  TColor color{};
  if (!IdentToColor(ident, color)) return false;
  value = static_cast<int32_t>(color);
  return true;
}

bool ColorName(int32_t value, String& ident) { return ColorToIdent(static_cast<TColor>(value), ident); }

// Cursors.

String RenderCursor(int32_t value) { return CursorToString(static_cast<TCursor>(value)); }
int32_t ParseCursor(StringView text) {
  return ParseNamed(text, CursorIdents(),
                    [](StringView t) { return int32_t{static_cast<int16_t>(StringToCursor(t))}; });
}

void AddCursors(TStrings& values, IMenuService*) {
  String name;
  for (int32_t code = 0; code >= LowestCursorCode; --code)
    if (CursorToIdent(TCursor(static_cast<int16_t>(code)), name)) values.Add(name);
}

bool CursorIdent(StringView ident, int32_t& value) noexcept {
  TCursor cursor{};
  if (!IdentToCursor(ident, cursor)) return false;
  value = static_cast<int32_t>(cursor);
  return true;
}

bool CursorName(int32_t value, String& ident) { return CursorToIdent(static_cast<TCursor>(value), ident); }

// Shortcuts, through the menu service.

constexpr StringView NoShortCutText = u"(None)";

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

TIntfPtr<IMenuService> CurrentMenuService() {
  TIntfPtr<IMenuService> service;
  TPlatformServices::Current().SupportsPlatformService(service);
  return service;
}

// The menu service's text of a shortcut, "(None)" when it has none. Without a menu service
// no shortcut has a text.
String RenderShortCut(int32_t value) {
  const TIntfPtr<IMenuService> service = CurrentMenuService();
  const String text =
      service ? service->ShortCutToText(static_cast<TShortCut>(static_cast<uint16_t>(value))) : String();
  return text.empty() ? String(NoShortCutText) : text;
}

// The empty text and "(None)" are no shortcut; any other text must name one.
int32_t ParseShortCut(StringView text) {
  if (text.empty() || SameText(text, NoShortCutText)) return 0;
  const auto code = static_cast<uint16_t>(TextToShortCut(text));
  if (code == 0) throw EConvertError(QuotedExcerpt(text) + u" is not a shortcut");
  return code;
}

// Without a menu service only "(None)" is offered: it names no key, so it needs no text
// from the service, and the service is never called through a missing reference.
void AddShortCuts(TStrings& values, IMenuService* service) {
  values.Add(String(NoShortCutText));
  if (!service) return;
  for (const TShortCutRun& run : ShortCutRuns)
    for (int32_t key = run.First; key <= run.Last; ++key)
      values.Add(service->ShortCutToText(ShortCut(static_cast<uint16_t>(key), run.Shift)));
}

// Modal results.

int32_t ParseModalResult(StringView text) {
  return ParseNamed(text, ModalResultIdents(), [](StringView t) {
    int32_t value = 0;
    if (IdentToInt(t, value, ModalResultIdents()) || TryStrToInt(t, value)) return value;
    throw EConvertError(QuotedExcerpt(t) + u" is not a modal result");
  });
}

void AddModalResults(TStrings& values, IMenuService*) {
  for (const TIdentMapEntry& row : ModalResultIdents()) values.Add(String(row.Name));
}

const std::array<TWellKnownValues, 4> Entries = {{
    {&TypeInfo<TColor>, &RenderColor, &ParseColor, false, &AddColors, &ColorIdent, &ColorName,
     u"an integer or a colour name"},
    {&TypeInfo<TCursor>, &RenderCursor, &ParseCursor, false, &AddCursors, &CursorIdent, &CursorName,
     u"an integer or a cursor name"},
    {&TypeInfo<TShortCut>, &RenderShortCut, &ParseShortCut, true, &AddShortCuts, nullptr, nullptr, u"an integer"},
    {&TypeInfo<TModalResult>, &ModalResultToString, &ParseModalResult, true, &AddModalResults, nullptr, nullptr,
     u"an integer"},
}};

} // namespace

std::span<const TWellKnownValues> WellKnownValues() noexcept { return Entries; }

const TWellKnownValues* FindWellKnownValues(PTypeInfo type) noexcept {
  if (!type) return nullptr;
  for (const TWellKnownValues& entry : Entries)
    if (entry.Type() == type) return &entry;
  return nullptr;
}

} // namespace platform
