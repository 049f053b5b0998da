// Huge inputs into every parser of the platform layer: ten megabytes of text, a number of a
// million digits, a form description with 100 000 sibling components. Each either reads or
// fails with the parser's own error; none crashes, hangs or lets another exception escape.
// Their speed is measured in bench/huge_input_bench.cpp.
#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/form_reader.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/text/date_time_text.h"
#include "platform/text/exception.h"
#include "platform/text/float_text.h"
#include "platform/text/numbers.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"
#include "platform/values/menu_service.h"
#include "platform/values/variant.h"
#include "platform/values/variant_conversions.h"

namespace hugeinput {

using namespace platform;

constexpr std::size_t TenMegabytes = 10 * 1024 * 1024 / sizeof(char16_t);
constexpr std::size_t MillionDigits = 1'000'000;

class THugeForm : public TComponent {
  PLATFORM_CLASS(THugeForm, TComponent)
public:
  THugeForm() : TComponent(nullptr) {}
  String FCaption;
  int32_t FCount = 0;
  double FRatio = 0;
};

class THugePart : public TComponent {
  PLATFORM_CLASS(THugePart, TComponent)
public:
  using TComponent::TComponent;
  int32_t FTag = 0;
};

PLATFORM_PUBLISH(THugeForm,
  .Property<&THugeForm::FCaption>(u"Caption")
  .Property<&THugeForm::FCount>(u"Count")
  .Property<&THugeForm::FRatio>(u"Ratio"))
PLATFORM_PUBLISH(THugePart, .Property<&THugePart::FTag>(u"Value"))

struct THugeText {
  const char* Name;
  String Text;
};

std::vector<THugeText> HugeTexts() {
  return {
      {"TenMegabytesOfNines", String(TenMegabytes, u'9')},
      {"TenMegabytesOfZeros", String(TenMegabytes, u'0')},
      {"TenMegabytesOfLetters", String(TenMegabytes, u'x')},
      {"TenMegabytesOfCommas", String(TenMegabytes, u',')},
      {"MillionDigitNumber", u"-" + String(MillionDigits, u'7')},
      {"MillionDigitFraction", u"0." + String(MillionDigits, u'0') + u"1"},
      {"MillionDigitExponent", u"1e" + String(MillionDigits, u'9')},
      {"TinyWithMillionZeros", String(MillionDigits, u'0') + u"1e-5000"},
  };
}

// Runs the parser on each huge text: it reads, or raises exactly E.
template <class E>
void ReadsOrRefuses(const std::function<void(StringView)>& parse) {
  for (const THugeText& input : HugeTexts()) {
    SCOPED_TRACE(input.Name);
    try {
      parse(input.Text);
    } catch (const E&) {
    } catch (const std::exception& e) {
      ADD_FAILURE() << "raised another exception: " << e.what();
    }
  }
}

TEST(HugeInput, NumberParsersReadOrRefuse) {
  ReadsOrRefuses<EConvertError>([](StringView t) { (void)StrToInt(t); });
  for (const TFloatType type : {ftSingle, ftDouble, ftExtended})
    ReadsOrRefuses<EConvertError>([type](StringView t) { (void)StrToFloat(t, type); });
  ReadsOrRefuses<EConvertError>([](StringView t) { (void)StrToFloat(t); });
}

TEST(HugeInput, MillionDigitNumbersGiveTheirValueOrAreRefused) {
  EXPECT_EQ(StrToInt(String(MillionDigits, u'0') + u"42"), 42);
  EXPECT_THROW(StrToInt(String(MillionDigits, u'7')), EConvertError);
  EXPECT_THROW(StrToFloat(String(MillionDigits, u'7'), ftDouble), EConvertError);
  EXPECT_EQ(StrToFloat(u"0." + String(MillionDigits, u'0') + u"1", ftDouble), 0.0L);
  EXPECT_EQ(StrToFloat(u"1." + String(MillionDigits, u'0'), ftSingle), 1.0L);
  EXPECT_EQ(StrToFloat(String(MillionDigits, u'0') + u"2.5", ftExtended), 2.5L);
}

TEST(HugeInput, DateParsersReadOrRefuse) {
  ReadsOrRefuses<EConvertError>([](StringView t) { (void)StrToDateTime(t); });
  ReadsOrRefuses<EConvertError>([](StringView t) { (void)StrToDate(t); });
  ReadsOrRefuses<EConvertError>([](StringView t) { (void)StrToTime(t); });
  EXPECT_THROW(StrToDateTime(u"2023-03-15 13:05:09." + String(TenMegabytes, u'1')), EConvertError);
}

TEST(HugeInput, ColourCursorAndShortCutParsersReadOrRefuse) {
  ReadsOrRefuses<EConvertError>([](StringView t) { (void)StringToColor(t); });
  ReadsOrRefuses<EConvertError>([](StringView t) { (void)StringToCursor(t); });
  const TIntfPtr<IMenuService> service = CreateDefaultMenuService();
  ReadsOrRefuses<Exception>([&](StringView t) { EXPECT_EQ(service->TextToShortCut(t), TShortCut{}); });
  EXPECT_EQ(service->TextToShortCut(u"Ctrl+" + String(TenMegabytes, u'A')), TShortCut{});
}

TEST(HugeInput, VariantCastsReadOrRefuse) {
  for (const TVarType type : {varSmallint, varInteger, varSingle, varDouble, varCurrency, varDate, varBoolean, varByte,
                              varWord, varLongWord, varInt64, varUInt64, varUString}) {
    SCOPED_TRACE(type);
    ReadsOrRefuses<EVariantError>([type](StringView t) { (void)VarAsType(Variant::FromText(String(t)), type); });
  }
  const String text(TenMegabytes, u'x');
  EXPECT_EQ(VarToWStr(VarAsType(Variant::FromText(text), varOleStr)), text);
}

TEST(HugeInput, TextCaseMappingAndUtf8KeepEveryUnit) {
  const String text(TenMegabytes, u'\u00e9');
  EXPECT_EQ(AnsiUpperCase(text), String(TenMegabytes, u'\u00c9'));
  EXPECT_TRUE(SameText(text, AnsiUpperCase(text)));
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

class HugeForm : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterClass(THugePart::StaticClass()); }
  static void TearDownTestSuite() { UnregisterClass(THugePart::StaticClass()); }
};

TEST_F(HugeForm, TenMegabyteValuesAreReadOrRefusedWithTheirLine) {
  const std::vector<std::pair<String, bool>> rows = {
      {u"  Caption = \"" + String(TenMegabytes, u'x') + u"\"", true},
      {u"  Count = " + String(MillionDigits, u'9'), false},
      {u"  Count = " + String(MillionDigits, u'0') + u"12", true},
      {u"  Ratio = 1" + String(MillionDigits, u'0'), false},
      {u"  Ratio = 0." + String(MillionDigits, u'0') + u"1", true},
      {u"  Caption = \"" + String(TenMegabytes, u'x'), false},
      {u"  " + String(TenMegabytes, u'x') + u" = 1", false},
      {u"  Caption = \"a\" " + String(TenMegabytes, u' ') + u"// " + String(TenMegabytes, u'x'), true},
  };
  for (const auto& [line, reads] : rows) {
    SCOPED_TRACE(ToUtf8(line.substr(0, 30)));
    THugeForm form;
    const String text = u"object Form1: THugeForm\n" + line + u"\nend\n";
    if (reads) {
      EXPECT_NO_THROW(ReadForm(form, text));
    } else {
      try {
        ReadForm(form, text);
        ADD_FAILURE() << "read without error";
      } catch (const EFormError& e) {
        EXPECT_EQ(e.Line(), 2);
      }
    }
  }
  THugeForm form;
  ReadForm(form, u"object Form1: THugeForm\n  Caption = \"" + String(TenMegabytes, u'y') + u"\"\nend\n");
  EXPECT_EQ(form.FCaption, String(TenMegabytes, u'y'));
}

// A description of Count sibling components, each with one property.
String SiblingForm(int32_t Count) {
  String text = u"object Form1: THugeForm\n";
  for (int32_t i = 0; i < Count; ++i)
    text += u"  object Part" + IntToStr(i) + u": THugePart\n    Value = " + IntToStr(i) + u"\n  end\n";
  return text + u"end\n";
}

TEST_F(HugeForm, HundredThousandSiblingComponentsAreReadAndFreed) {
  constexpr int32_t count = 100'000;
  THugeForm form;
  ReadForm(form, SiblingForm(count));
  ASSERT_EQ(form.ComponentCount(), count);
  EXPECT_EQ(form.Components(count - 1)->Name(), u"Part99999");
  EXPECT_EQ(static_cast<THugePart*>(form.Components(count - 1))->FTag, count - 1);
}

TEST_F(HugeForm, HundredThousandSiblingsFailingAtTheEndLeaveNothingBehind) {
  constexpr int32_t count = 100'000;
  THugeForm form;
  const String text = SiblingForm(count) + u"trailing\n";
  try {
    ReadForm(form, text);
    ADD_FAILURE() << "read without error";
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Line(), 3 * count + 3);
  }
  EXPECT_EQ(form.ComponentCount(), 0);
}

} // namespace hugeinput
