/*
 * Feeds one shared list of awkward texts to the text converters, the shortcut reader and the
 * variant casts. Each text must either give a value that survives being written out and read
 * again, or fail in the one way allowed for that group: EConvertError, a zero shortcut, or
 * EVariantError. Conversions pairs each parser with its renderer, so that a single loop can cover
 * them all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/objects/platform_services.h"
#include "platform/text/date_time_text.h"
#include "platform/text/exception.h"
#include "platform/text/float_text.h"
#include "platform/text/numbers.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"
#include "platform/values/menu_service.h"
#include "platform/values/variant_conversions.h"
#include "support/string_printer.h"

namespace platform {
namespace {

// String(1, u'\0') is built by count because a literal u"\0" would convert to an empty text. The
// rows 2147483648 and -2147483649 lie one step outside the int32 range on either side.
std::vector<String> HostileTexts() {
  return {u"",
          u" ",
          u"\t1",
          String(1, u'\0'),
          String(10000, u'x'),
          String(10000, u'9'),
          String(10000, u'0'),
          u"1" + String(10000, u'0'),
          u"0." + String(10000, u'0') + u"1",
          u"2023-03-15 12:00:00." + String(10000, u'9'),
          u"\xD800",
          u"\xDC00",
          u"1\xD800",
          u"\xDBFF\xDBFF",
          u"2147483648",
          u"-2147483649",
          u"99999999999999999999",
          u"1e999",
          u"-1e999",
          u"1e-999",
          u"NaN",
          u"nan",
          u"INF",
          u"clred",
          u"CRARROW",
          u"ctrl+a",
          u"TRUE",
          u"[",
          u"[,]",
          u"]",
          u"2023-02-30",
          u"(None)"};
}

// A parser and the renderer of its results: a text either fails with the parser's error or
// reads as a value whose rendering reads back to that same value.
struct Conversion {
  const char* Name;
  // Reads and writes twice and returns the second rendering. An error in any of the steps leaves
  // the function as an exception.
  std::function<String(StringView)> ReadAndRender;
};

std::vector<Conversion> Conversions() {
  std::vector<Conversion> list = {
      {"Int", [](StringView t) { return IntToStr(StrToInt(IntToStr(StrToInt(t)))); }},
      {"Float", [](StringView t) { return FloatToStr(StrToFloat(FloatToStr(StrToFloat(t)))); }},
      {"DateTime", [](StringView t) { return DateTimeToStr(StrToDateTime(DateTimeToStr(StrToDateTime(t)))); }},
      {"Date", [](StringView t) { return DateToStr(StrToDate(DateToStr(StrToDate(t)))); }},
      {"Time", [](StringView t) { return TimeToStr(StrToTime(TimeToStr(StrToTime(t)))); }},
      {"Color", [](StringView t) { return ColorToString(StringToColor(ColorToString(StringToColor(t)))); }},
      {"Cursor", [](StringView t) { return CursorToString(StringToCursor(CursorToString(StringToCursor(t)))); }},
  };
  // The lambda captures type by value, since it is called long after the loop variable is gone.
  for (TFloatType type : {ftSingle, ftDouble, ftExtended})
    list.push_back({"TypedFloat", [type](StringView t) {
                      const long double v = StrToFloat(t, type);
                      // Compares values rather than texts. A NaN result would fail here, because
                      // NaN does not equal itself.
                      EXPECT_EQ(StrToFloat(FloatToStr(v, type), type), v);
                      return FloatToStr(v, type);
                    }});
  return list;
}

TEST(HostileText, EveryParserReadsAValueOrRaisesConvertError) {
  for (const Conversion& c : Conversions()) {
    for (const String& text : HostileTexts()) {
      try {
        const String rendered = c.ReadAndRender(text);
        EXPECT_EQ(c.ReadAndRender(rendered), rendered) << c.Name << " " << ToUtf8(text).substr(0, 40);
      } catch (const EConvertError&) {
      }
    }
  }
}

TEST(HostileText, ShortCutsReadAsAShortCutOrZero) {
  TIntfPtr<IMenuService> menu;
  // The assertion also guards the menu pointer, which is dereferenced in the loop.
  ASSERT_TRUE(TPlatformServices::Current().SupportsPlatformService(menu));
  for (const String& text : HostileTexts()) {
    const TShortCut code = TextToShortCut(text);
    // Zero stands for no shortcut, so there is nothing to write out and read back.
    if (static_cast<uint16_t>(code) != 0) {
      EXPECT_EQ(TextToShortCut(menu->ShortCutToText(code)), code) << ToUtf8(text);
    }
  }
  // The lower-case letter must give the key code of the capital 'A'.
  EXPECT_EQ(static_cast<uint16_t>(TextToShortCut(u"ctrl+a")), scCtrl | 'A');
}

TEST(HostileText, VariantCastsReadAValueOrRaiseVariantError) {
  for (TVarType type : {varSmallint, varInteger, varSingle, varDouble, varCurrency, varDate, varBoolean, varShortInt,
                        varByte, varWord, varLongWord, varInt64, varUInt64, varUnknown, varDispatch}) {
    for (const String& text : HostileTexts()) {
      try {
        const Variant v = VarAsType(Variant::FromText(text, varOleStr), type);
        // Goes back through text: the cast value becomes a string, and casting that string to the
        // same type must give an equal Variant.
        EXPECT_EQ(VarAsType(VarAsType(v, varOleStr), type), v) << type << " " << ToUtf8(text).substr(0, 40);
      } catch (const EVariantError&) {
      }
    }
  }
}

} // namespace
} // namespace platform
