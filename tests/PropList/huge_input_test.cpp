// Huge texts into properties and property paths: ten megabytes into the string properties and,
// as digits, into every property; a set text of 100 000 elements; a path of 100 000 dots. Each
// is applied or refused with EPropertyException and nothing changed; look-ups find nothing.
// Their speed is measured in bench/huge_input_bench.cpp.
#include <gtest/gtest.h>

#include "PropList/property_exception.h"
#include "support/kinds_host.h"
#include "support/string_printer.h"

namespace texttest {
namespace {

using namespace platform;
using proplist::EPropertyException;
using proplist::TProperty;

constexpr std::size_t TenMegabytes = 10 * 1024 * 1024 / sizeof(char16_t);
constexpr int32_t HundredThousand = 100'000;
// No message grows with the input: each quotes at most a short excerpt of it.
constexpr std::size_t MessageBound = 400;

TEST(HugeInput, TenMegabytesIntoAStringPropertyReadsBack) {
  TTextWorld world;
  const String text(TenMegabytes, u'\u00e9');
  world.At(u"Caption").SetStringValue(text);
  EXPECT_EQ(world.Host->FCaption, text);
  EXPECT_EQ(world.At(u"Caption").GetStringValue(), text);
  world.At(u"WideText").SetStringValue(text);
  EXPECT_EQ(world.At(u"WideText").GetStringValue(), text);
  world.At(u"AnsiText").SetStringValue(text);
  EXPECT_EQ(world.At(u"AnsiText").GetStringValue(), text);
}

TEST(HugeInput, TenMegabytesIntoEveryPropertyIsAppliedOrRefusedUnchanged) {
  const String text(TenMegabytes, u'9');
  TTextWorld world;
  for (TProperty* p : AllProperties(*world.List)) {
    SCOPED_TRACE(ToUtf8(p->FullName().str()));
    const String before = p->GetStringValue();
    try {
      p->SetStringValue(text);
    } catch (const EPropertyException& e) {
      EXPECT_EQ(p->GetStringValue(), before);
      EXPECT_LE(e.Message().size(), MessageBound) << ToUtf8(e.Message().substr(0, 200));
    } catch (const std::exception& e) {
      ADD_FAILURE() << "raised another exception: " << e.what();
    }
    EXPECT_NO_THROW((void)p->GetStringValue());
  }
}

TEST(HugeInput, SetTextOfHundredThousandElements) {
  TTextWorld world;
  TProperty& icons = world.At(u"BorderIcons");
  String many = u"[";
  for (int32_t i = 0; i < HundredThousand; ++i) many += i % 2 ? u"biHelp," : u"biMaximize,";
  many.back() = u']';
  icons.SetStringValue(many);
  EXPECT_EQ(icons.GetStringValue(), u"[biMaximize,biHelp]");

  const String before = icons.GetStringValue();
  String bad = many;
  bad[bad.size() - 2] = u'X'; // the last element names nothing
  try {
    icons.SetStringValue(bad);
    ADD_FAILURE() << "an element that names nothing was accepted";
  } catch (const EPropertyException& e) {
    EXPECT_LE(e.Message().size(), MessageBound) << ToUtf8(e.Message().substr(0, 200));
  }
  EXPECT_EQ(icons.GetStringValue(), before);
  EXPECT_THROW(icons.SetStringValue(u"[" + String(HundredThousand, u',') + u"]"), EPropertyException);
  EXPECT_EQ(icons.GetStringValue(), before);
}

TEST(HugeInput, PathsOfHundredThousandDotsFindNothing) {
  TTextWorld world;
  EXPECT_EQ(world.List->FindProperty(String(HundredThousand, u'.')), nullptr);
  EXPECT_EQ(world.List->FindProperty(u"Padding" + String(HundredThousand, u'.')), nullptr);
  String segments = u"Padding";
  for (int32_t i = 0; i < HundredThousand; ++i) segments += u".Left";
  EXPECT_EQ(world.List->FindProperty(segments), nullptr);
  EXPECT_NE(world.List->FindProperty(u"Padding.Left"), nullptr);
}

} // namespace
} // namespace texttest
