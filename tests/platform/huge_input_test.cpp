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
#include "support/string_printer.h"

namespace hugeinput {

using namespace platform;

// Counted in UTF-16 code units, not characters or bytes: 10,485,760 bytes divided by 2 gives
// strings of 5,242,880 units.
constexpr std::size_t TenMegabytes = 10 * 1024 * 1024 / sizeof(char16_t);
constexpr std::size_t MillionDigits = 1'000'000;
// No message grows with the input: each quotes at most a short excerpt of it.
constexpr std::size_t MessageBound = 400;

// The root component that the tests fill from text. It takes no owner, so a test can hold it as a
// local variable. Its three fields cover a string, an integer and a floating-point property.
class THugeForm : public TComponent {
  PLATFORM_CLASS(THugeForm, TComponent)
public:
  THugeForm() : TComponent(nullptr) {}
  String FCaption;
  int32_t FCount = 0;
  double FRatio = 0;
};

// The child component. It inherits the constructors of TComponent, so unlike THugeForm it can be
// given an owner.
class THugePart : public TComponent {
  PLATFORM_CLASS(THugePart, TComponent)
public:
  using TComponent::TComponent;
  int32_t FTag = 0;
};

// Form descriptions use the published names, not the field names: Count sets FCount, and for
// THugePart it is Value that sets FTag.
PLATFORM_PUBLISH(THugeForm,
  .Property<&THugeForm::FCaption>(u"Caption")
  .Property<&THugeForm::FCount>(u"Count")
  .Property<&THugeForm::FRatio>(u"Ratio"))
PLATFORM_PUBLISH(THugePart, .Property<&THugePart::FTag>(u"Value"))

// Ten megabytes of digits and of letters, and numbers of a million digits.
std::vector<std::pair<const char*, String>> HugeTexts() {
  // The numeric rows strain different limits: a magnitude beyond any integer or floating-point
  // type, a value of 10^-1000001 that is too small for them, and an exponent that itself overflows
  // an integer.
  return {
      {"TenMegabytesOfNines", String(TenMegabytes, u'9')},
      {"TenMegabytesOfLetters", String(TenMegabytes, u'x')},
      {"MillionDigitNumber", u"-" + String(MillionDigits, u'7')},
      {"MillionDigitFraction", u"0." + String(MillionDigits, u'0') + u"1"},
      {"MillionDigitExponent", u"1e" + String(MillionDigits, u'9')},
  };
}

// One row of the parser table. Parse throws its result away, so only an exception matters to the
// caller, and IsOwnError then tells whether that exception is of the permitted type.
struct TParser {
  const char* Name;
  std::function<void(StringView)> Parse;
  bool (*IsOwnError)(const Exception&);
};

// The cast is made on a pointer, so a mismatch gives null instead of throwing std::bad_cast.
// Classes derived from E are accepted too.
template <class E>
bool Is(const Exception& e) {
  return dynamic_cast<const E*>(&e) != nullptr;
}

// Every parser of the platform layer, with the error it raises for text it cannot read.
std::vector<TParser> Parsers() {
  // Static storage lets the TextToShortCut lambda use the service without capturing it, and keeps
  // it alive after this function has returned the table.
  static const TIntfPtr<IMenuService> service = CreateDefaultMenuService();
  return {
      {"StrToInt", [](StringView t) { (void)StrToInt(t); }, &Is<EConvertError>},
      {"StrToFloat", [](StringView t) { (void)StrToFloat(t); }, &Is<EConvertError>},
      {"StrToFloatSingle", [](StringView t) { (void)StrToFloat(t, ftSingle); }, &Is<EConvertError>},
      {"StrToFloatExtended", [](StringView t) { (void)StrToFloat(t, ftExtended); }, &Is<EConvertError>},
      {"StrToDateTime", [](StringView t) { (void)StrToDateTime(t); }, &Is<EConvertError>},
      {"StrToTime", [](StringView t) { (void)StrToTime(u"13:05:09." + String(t)); }, &Is<EConvertError>},
      {"StringToColor", [](StringView t) { (void)StringToColor(t); }, &Is<EConvertError>},
      {"StringToCursor", [](StringView t) { (void)StringToCursor(t); }, &Is<EConvertError>},
      {"TextToShortCut", [](StringView t) { EXPECT_EQ(service->TextToShortCut(t), TShortCut{}); }, &Is<EConvertError>},
      {"VarAsTypeInteger", [](StringView t) { (void)VarAsType(Variant::FromText(String(t)), varInteger); },
       &Is<EVariantError>},
      {"VarAsTypeDate", [](StringView t) { (void)VarAsType(Variant::FromText(String(t)), varDate); },
       &Is<EVariantError>},
      {"VarAsTypeCurrency", [](StringView t) { (void)VarAsType(Variant::FromText(String(t)), varCurrency); },
       &Is<EVariantError>},
  };
}

// Runs 12 parsers on 5 texts, 60 pairs in all. Returning normally counts as a pass, because the
// values are checked in the tests below.
TEST(HugeInput, EveryParserReadsOrRaisesItsOwnError) {
  const auto texts = HugeTexts();
  for (const TParser& parser : Parsers()) {
    for (const auto& [name, text] : texts) {
      SCOPED_TRACE(std::string(parser.Name) + " <- " + name);
      try {
        parser.Parse(text);
      } catch (const Exception& e) {
        // The excerpt is cut to 200 units so that a failure does not print megabytes into the log.
        EXPECT_TRUE(parser.IsOwnError(e)) << "raised " << ToUtf8(e.Message().substr(0, 200));
        EXPECT_LE(e.Message().size(), MessageBound) << ToUtf8(e.Message().substr(0, 200));
      } catch (const std::exception& e) {
        ADD_FAILURE() << "raised another exception: " << e.what();
      }
    }
  }
}

TEST(HugeInput, MillionDigitNumbersGiveTheirValueOrAreRefused) {
  // Leading zeros must not count towards overflow: a million of them before 42 still gives 42,
  // while a million sevens are refused.
  EXPECT_EQ(StrToInt(String(MillionDigits, u'0') + u"42"), 42);
  EXPECT_THROW(StrToInt(String(MillionDigits, u'7')), EConvertError);
  EXPECT_THROW(StrToFloat(String(MillionDigits, u'7'), ftDouble), EConvertError);
  // Underflow is not an error: 10^-1000001 reads as zero, whereas the overflow above raises.
  EXPECT_EQ(StrToFloat(u"0." + String(MillionDigits, u'0') + u"1", ftDouble), 0.0L);
  EXPECT_EQ(StrToFloat(u"1." + String(MillionDigits, u'0'), ftSingle), 1.0L);
  EXPECT_EQ(StrToFloat(String(MillionDigits, u'0') + u"2.5", ftExtended), 2.5L);
  // A time is a fraction of a day, so one second is 1/86400, and a million zeros after the decimal
  // point must not disturb it.
  EXPECT_EQ(StrToTime(u"00:00:01." + String(MillionDigits, u'0')).Value, 1.0 / 86400);
}

// Each é is one UTF-16 unit but two bytes in UTF-8, so the round trip passes through 10,485,760
// bytes. Comparing whole strings catches a lost unit as well as a changed one.
TEST(HugeInput, TextsOfTenMegabytesKeepEveryUnit) {
  const String text(TenMegabytes, u'\u00e9');
  EXPECT_EQ(AnsiUpperCase(text), String(TenMegabytes, u'\u00c9'));
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(VarToWStr(VarAsType(Variant::FromText(text), varOleStr)), text);
}

// Registers THugePart once for the whole suite, so that descriptions can name it as a class, and
// removes it afterwards. THugeForm is not registered here, since each test constructs the form
// itself and passes it to ReadForm.
class HugeForm : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterClass(THugePart::StaticClass()); }
  static void TearDownTestSuite() { UnregisterClass(THugePart::StaticClass()); }
};

TEST_F(HugeForm, TenMegabyteValuesAreReadOrRefusedWithTheirLine) {
  // Each row holds one property line and whether it must read. Length alone is no reason to
  // refuse: the long caption, the long comment and the zero-padded 12 are accepted, while
  // overflowing numbers, an unclosed quote and an unknown property name are not.
  const std::vector<std::pair<String, bool>> rows = {
      {u"  Caption = \"" + String(TenMegabytes, u'x') + u"\"", true},
      {u"  Caption = \"a\" " + String(TenMegabytes, u' ') + u"// " + String(TenMegabytes, u'x'), true},
      {u"  Count = " + String(MillionDigits, u'0') + u"12", true},
      {u"  Count = " + String(MillionDigits, u'9'), false},
      {u"  Ratio = 1" + String(MillionDigits, u'0'), false},
      {u"  Ratio = 0." + String(MillionDigits, u'0') + u"1", true},
      {u"  Caption = \"" + String(TenMegabytes, u'x'), false},
      {u"  " + String(TenMegabytes, u'x') + u" = 1", false},
  };
  for (const auto& [line, reads] : rows) {
    SCOPED_TRACE(ToUtf8(line.substr(0, 30)));
    // A fresh form for each row keeps values set by an earlier row, or by a failed read, out of
    // the next one.
    THugeForm form;
    try {
      ReadForm(form, u"object Form1: THugeForm\n" + line + u"\nend\n");
      EXPECT_TRUE(reads) << "read without error";
    } catch (const EFormError& e) {
      EXPECT_FALSE(reads) << ToUtf8(e.Message().substr(0, 200));
      EXPECT_EQ(e.Line(), 2);
      EXPECT_LE(e.Message().size(), MessageBound) << ToUtf8(e.Message().substr(0, 200));
    }
  }
}

// A description of Count sibling components, each with one property.
String SiblingForm(int32_t Count) {
  // Part names and values both follow the index, so a test can tell which component it has. Each
  // component takes three lines, and the header and the closing end add two: a Count of 2 gives 8
  // lines.
  String text = u"object Form1: THugeForm\n";
  for (int32_t i = 0; i < Count; ++i)
    text += u"  object Part" + IntToStr(i) + u": THugePart\n    Value = " + IntToStr(i) + u"\n  end\n";
  return text + u"end\n";
}

TEST_F(HugeForm, HundredThousandSiblingComponentsAreReadAndFreed) {
  constexpr int32_t count = 100'000;
  THugeForm form;
  ReadForm(form, SiblingForm(count));
  // A fatal assertion, because the lines below index the last component and must not run if the
  // count falls short.
  ASSERT_EQ(form.ComponentCount(), count);
  EXPECT_EQ(form.Components(count - 1)->Name(), u"Part99999");
  // The cast is unchecked and relies on SiblingForm declaring nothing but THugePart components.
  EXPECT_EQ(static_cast<THugePart*>(form.Components(count - 1))->FTag, count - 1);
}

TEST_F(HugeForm, HundredThousandSiblingsFailingAtTheEndLeaveNothingBehind) {
  constexpr int32_t count = 100'000;
  THugeForm form;
  // The stray word comes after the final end, so the error arises only once all the components
  // have been described.
  const String text = SiblingForm(count) + u"trailing\n";
  try {
    ReadForm(form, text);
    ADD_FAILURE() << "read without error";
  } catch (const EFormError& e) {
    EXPECT_EQ(e.Line(), 3 * count + 3);
  }
  // The form outlives the failed read, so this shows that the read itself left no components in
  // it, rather than the form's destructor clearing them.
  EXPECT_EQ(form.ComponentCount(), 0);
}

} // namespace hugeinput
