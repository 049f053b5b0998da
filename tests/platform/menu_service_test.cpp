/*
 * Checks how shortcuts are written as text and read back, and how the platform's service registry
 * supplies the menu service that does it. The first tests use the service already registered and
 * compare codes with texts in both directions. The PlatformServicesTest cases remove or replace
 * that service, so their fixture restores the default after each one.
 */
#include <gtest/gtest.h>

#include "platform/objects/platform_services.h"
#include "platform/text/exception.h"
#include "platform/values/menu_service.h"
#include "support/string_printer.h"

namespace platform {
namespace {

// The lookup's answer is dropped here, so a caller has to check the pointer itself.
TIntfPtr<IMenuService> RegisteredMenu() {
  TIntfPtr<IMenuService> menu;
  TPlatformServices::Current().SupportsPlatformService(menu);
  return menu;
}

struct ShortCutRow {
  uint16_t Code;
  const char16_t* Text;
};

TEST(MenuService, WritesModifiersThenTheKeyName) {
  // Modifiers come out as Shift, Ctrl, Alt whatever order they are combined in. A key without a
  // name is written as # and its number, as in #186. A code with a high bit that is no modifier,
  // such as 0x0100 or 0x1000, has no text at all.
  const ShortCutRow rows[] = {
      {scCtrl | 'A', u"Ctrl+A"},
      {vkF1, u"F1"},
      {scShift | scCtrl | vkF12, u"Shift+Ctrl+F12"},
      {vkInsert, u"Ins"},
      {scShift | vkDelete, u"Shift+Del"},
      {scAlt | vkBack, u"Alt+BkSp"},
      {scShift | scAlt | vkBack, u"Shift+Alt+BkSp"},
      {scShift | scCtrl | scAlt | '0', u"Shift+Ctrl+Alt+0"},
      {vkReturn, u"Enter"},
      {vkF24, u"F24"},
      {vkNumpad0 + 7, u"Num 7"},
      {scCtrl | vkAdd, u"Ctrl+Num +"},
      {scCtrl | 186, u"Ctrl+#186"},
      {scCtrl, u"Ctrl+#0"},
      {0, u""},
      {0x0100 | 'A', u""},
      {scCtrl | 0x1000 | 'A', u""},
  };
  const auto menu = RegisteredMenu();
  ASSERT_TRUE(menu);
  for (const ShortCutRow& row : rows) EXPECT_EQ(menu->ShortCutToText(TShortCut(row.Code)), row.Text) << row.Code;
}

TEST(MenuService, EveryTextReadsBackInAnyLetterCase) {
  const auto menu = RegisteredMenu();
  // The counter is wider than a shortcut code on purpose: a uint16_t would wrap from 0xFFFF to 0
  // and the loop would not end.
  for (uint32_t code = 1; code <= 0xFFFF; ++code) {
    const String text = menu->ShortCutToText(TShortCut(code));
    // Codes that cannot be written have nothing to read back.
    if (text.empty()) continue;
    ASSERT_EQ(static_cast<uint32_t>(TextToShortCut(text)), code) << ToUtf8(text);
    String lower = text;
    // Lowers only A to Z by adding 32, so digits, + and # stay as they are.
    for (auto& c : lower) c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    ASSERT_EQ(static_cast<uint32_t>(TextToShortCut(lower)), code) << ToUtf8(lower);
    ASSERT_EQ(static_cast<uint32_t>(TextToShortCut(AnsiUpperCase(text))), code) << ToUtf8(text);
  }
}

TEST(MenuService, ReadsModifiersInAnyOrder) {
  EXPECT_EQ(static_cast<uint16_t>(TextToShortCut(u"Ctrl+Shift+A")), scShift | scCtrl | 'A');
  EXPECT_EQ(static_cast<uint16_t>(TextToShortCut(u"alt+shift+bksp")), scShift | scAlt | vkBack);
}

TEST(MenuService, TextThatNamesNoShortCutReadsAsZero) {
  // The refused forms include a repeated modifier, blanks around a part, a key before its
  // modifier, numbers above 255 or with a leading zero, and function keys outside F1 to F24. The
  // last text is a full-width A, which must not pass for the ASCII letter.
  for (const char16_t* text :
       {u"",       u" ",       u"(None)", u"Ctrl+", u"Ctrl",   u"Ctrl+Ctrl+A", u"Ctrl + A", u" Ctrl+A", u"Ctrl+A ",
        u"A+Ctrl", u"Ctrl+AB", u"#",      u"#256",  u"#-1",    u"#+1",         u"#01",      u"F0",      u"F25",
        u"F01",    u"F+1",     u"Num 10", u"Num",   u"\xD800", u"Ctrl+\xDC00", u"\uff21"}) {
    EXPECT_EQ(static_cast<uint16_t>(TextToShortCut(text)), 0) << ToUtf8(text);
  }
  EXPECT_EQ(static_cast<uint16_t>(TextToShortCut(String(10000, u'A'))), 0);
}

// Replaces the registered menu service for one test and puts the default back afterwards.
class PlatformServicesTest : public ::testing::Test {
protected:
  void TearDown() override {
    auto& services = TPlatformServices::Current();
    // Removal comes first because adding a service under a GUID already in use raises. Removing
    // one that is absent is harmless, so this works whatever state the test left.
    services.RemovePlatformService(IMenuService::IID);
    services.AddPlatformService(IMenuService::IID, CreateDefaultMenuService());
  }
};

// Stands in for the menu service and records what it was asked. It lives on the test's stack, so
// releasing the last reference only lowers the count and deletes nothing.
class TRecordingMenu final : public IMenuService {
public:
  int32_t _AddRef() noexcept override { return ++RefCount; }
  int32_t _Release() noexcept override { return --RefCount; }
  String ShortCutToText(TShortCut) override { return u"custom"; }
  TShortCut TextToShortCut(StringView text) override {
    LastText = String(text);
    // A fixed answer that Ctrl+A would not normally give, which proves the call reached this
    // object.
    return TShortCut(42);
  }
  int32_t RefCount = 0;
  String LastText;
};

TEST_F(PlatformServicesTest, TheMenuServiceIsRegisteredUnderItsGuid) {
  EXPECT_EQ(IMenuService::IID.ToString(), u"{8338685D-26BB-4421-AE54-1DC8456DC2A0}");
  IInterfacePtr service;
  EXPECT_TRUE(TPlatformServices::Current().GetPlatformService(IMenuService::IID, service));
  EXPECT_TRUE(InterfaceCast<IMenuService>(service));
  EXPECT_TRUE(TPlatformServices::Current().SupportsPlatformService(IMenuService::IID));
}

TEST_F(PlatformServicesTest, TextToShortCutAsksTheRegisteredService) {
  TRecordingMenu menu;
  auto& services = TPlatformServices::Current();
  // The default service is still registered at this point, so a second one is refused.
  EXPECT_THROW(services.AddPlatformService(IMenuService::IID, IInterfacePtr(&menu)), Exception);
  services.RemovePlatformService(IMenuService::IID);
  services.AddPlatformService(IMenuService::IID, IInterfacePtr(&menu));
  EXPECT_EQ(static_cast<uint16_t>(TextToShortCut(u"Ctrl+A")), 42);
  EXPECT_EQ(menu.LastText, u"Ctrl+A");
  // The registry must let go of menu before it leaves scope, since TearDown runs only after the
  // test body has ended.
  services.RemovePlatformService(IMenuService::IID);
  EXPECT_EQ(menu.RefCount, 0) << "removing a service releases it";
}

TEST_F(PlatformServicesTest, WithoutAMenuServiceNoTextNamesAShortCut) {
  auto& services = TPlatformServices::Current();
  services.RemovePlatformService(IMenuService::IID);
  // Removing a service that is already gone must do nothing.
  services.RemovePlatformService(IMenuService::IID);
  IInterfacePtr service = IInterfacePtr(nullptr);
  EXPECT_FALSE(services.GetPlatformService(IMenuService::IID, service));
  EXPECT_FALSE(service);
  TIntfPtr<IMenuService> menu;
  EXPECT_FALSE(services.SupportsPlatformService(menu));
  // A missing service reads as no shortcut, not as an error.
  EXPECT_EQ(static_cast<uint16_t>(TextToShortCut(u"Ctrl+A")), 0);
  EXPECT_THROW(services.AddPlatformService(IMenuService::IID, nullptr), Exception);
}

} // namespace
} // namespace platform
