/*
 * Converts keyboard shortcuts between a 16-bit code and text such as "Ctrl+A". A code keeps the
 * key in its low byte and the modifiers in its top bits. Writing and reading go through the same
 * two tables, so a text made here reads back to the code it came from. The service object holds no
 * state but its reference count. The free TextToShortCut asks whichever menu service is
 * registered, while ShortCut just combines bits and needs no service.
 */
#include "platform/values/menu_service.h"

#include <array>
#include <atomic>
#include <charconv>
#include <string>

#include "platform/objects/platform_services.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

struct TKeyName {
  uint8_t Key;
  StringView Name;
};

constexpr TKeyName NamedKeys[] = {
    {vkBack, u"BkSp"},      {vkTab, u"Tab"},     {vkReturn, u"Enter"},   {vkEscape, u"Esc"},    {vkSpace, u"Space"},
    {vkPrior, u"PgUp"},     {vkNext, u"PgDn"},   {vkEnd, u"End"},        {vkHome, u"Home"},     {vkLeft, u"Left"},
    {vkUp, u"Up"},          {vkRight, u"Right"}, {vkDown, u"Down"},      {vkInsert, u"Ins"},    {vkDelete, u"Del"},
    {vkMultiply, u"Num *"}, {vkAdd, u"Num +"},   {vkSubtract, u"Num -"}, {vkDecimal, u"Num ."}, {vkDivide, u"Num /"},
};

struct TModifier {
  uint16_t Bit;
  StringView Prefix;
};

constexpr TModifier Modifiers[] = {{scShift, u"Shift+"}, {scCtrl, u"Ctrl+"}, {scAlt, u"Alt+"}};

constexpr uint16_t ModifierBits = scShift | scCtrl | scAlt;

// Gives a text for every byte: the ranges come first, then the table, and last the numeric form,
// which KeyCode reads back.
String KeyName(uint8_t key) {
  if ((key >= u'0' && key <= u'9') || (key >= u'A' && key <= u'Z')) return String(1, static_cast<char16_t>(key));
  if (key >= vkNumpad0 && key <= vkNumpad0 + 9)
    return u"Num " + String(1, static_cast<char16_t>(u'0' + key - vkNumpad0));
  // Key 123 gives 123 - 112 + 1 = 12, hence "F12".
  if (key >= vkF1 && key <= vkF24) return u"F" + IntToStr(key - vkF1 + 1);
  for (const TKeyName& k : NamedKeys)
    if (k.Key == key) return String(k.Name);
  return u"#" + IntToStr(key);
}

// The number a text of decimal digits without a leading zero writes, or -1.
int Canonical(StringView digits) {
  int32_t n = 0;
  // The digit test runs before the conversion, so signs and blanks are refused. Up to 999 can come
  // out, so callers check their own upper bound.
  const bool ok = !digits.empty() && digits.size() <= 3 &&
                  digits.find_first_not_of(u"0123456789") == StringView::npos &&
                  (digits.size() == 1 || digits[0] != u'0') && TryStrToInt(digits, n);
  return ok ? n : -1;
}

// The key code a name stands for, letter case ignored, or -1.
int KeyCode(StringView name) {
  if (name.size() == 1) {
    const char16_t c = UpperChar(name[0]);
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ? c : -1;
  }
  if (name.size() > 1 && name[0] == u'#') {
    const int code = Canonical(name.substr(1));
    // The -1 of a refused number passes this test unchanged; "#186" gives 186 and "#256" gives -1.
    return code <= 255 ? code : -1;
  }
  // A lone "F" was already taken as the letter above. No name in the table starts with F, so
  // failing here skips nothing.
  if (name.size() > 1 && UpperChar(name[0]) == u'F') {
    const int n = Canonical(name.substr(1));
    return n >= 1 && n <= vkF24 - vkF1 + 1 ? vkF1 + n - 1 : -1;
  }
  if (name.size() == 5 && SameText(name.substr(0, 4), u"Num ") && name[4] >= u'0' && name[4] <= u'9')
    return vkNumpad0 + (name[4] - u'0');
  for (const TKeyName& k : NamedKeys)
    if (SameText(k.Name, name)) return k.Key;
  return -1;
}

class TDefaultMenuService final : public IMenuService {
public:
  int32_t _AddRef() noexcept override { return FRefCount.fetch_add(1, std::memory_order_relaxed) + 1; }
  int32_t _Release() noexcept override {
    // The count is kept in a local because the object may be gone once the delete has run.
    const int32_t count = FRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (count == 0) delete this;
    return count;
  }

  String ShortCutToText(TShortCut shortCut) override {
    const auto code = static_cast<uint16_t>(shortCut);
    if (code == 0 || (code & ~(ModifierBits | 0xFF)) != 0) return {};
    String text;
    // The table's order fixes the order of the prefixes: 0x6041 becomes "Shift+Ctrl+A".
    for (const TModifier& m : Modifiers)
      if (code & m.Bit) text += m.Prefix;
    return text + KeyName(static_cast<uint8_t>(code & 0xFF));
  }

  TShortCut TextToShortCut(StringView text) override {
    uint16_t modifiers = 0;
    // Passes repeat until one finds nothing, which is what admits any order: "Ctrl+Shift+A" loses
    // "Ctrl+" in the first pass and "Shift+" in the second. A repeated modifier stays in the text
    // and makes KeyCode fail.
    for (bool found = true; found;) {
      found = false;
      for (const TModifier& m : Modifiers) {
        if ((modifiers & m.Bit) == 0 && text.size() > m.Prefix.size() &&
            SameText(text.substr(0, m.Prefix.size()), m.Prefix)) {
          modifiers |= m.Bit;
          text.remove_prefix(m.Prefix.size());
          found = true;
        }
      }
    }
    const int key = KeyCode(text);
    // The failure value must be caught before the OR, since -1 would set every bit.
    return key < 0 ? TShortCut(0) : TShortCut(static_cast<uint16_t>(modifiers | key));
  }

private:
  std::atomic<int32_t> FRefCount{0}; // the process's one service is held from any thread
};

} // namespace

TIntfPtr<IMenuService> CreateDefaultMenuService() { return TIntfPtr<IMenuService>(new TDefaultMenuService); }

TShortCut ShortCut(uint16_t key, TShiftState shift) noexcept {
  // A larger key would spill into the bits above the key byte.
  if (key > 0xFF) return TShortCut{};
  uint16_t code = key;
  if (shift.Contains(ssShift)) code |= scShift;
  if (shift.Contains(ssCtrl)) code |= scCtrl;
  if (shift.Contains(ssAlt)) code |= scAlt;
  return static_cast<TShortCut>(code);
}

TShortCut TextToShortCut(StringView text) {
  TIntfPtr<IMenuService> menu;
  if (!TPlatformServices::Current().SupportsPlatformService(menu)) return TShortCut(0);
  return menu->TextToShortCut(text);
}

} // namespace platform
