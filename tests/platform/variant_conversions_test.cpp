/*
 * Fixes how a Variant becomes text, how it converts to another type code and which conversions
 * raise EVariantError. Tables of rows drive most tests: a loop converts each source value,
 * compares the result or expects the exception, and prints the type codes on failure. The text and
 * value directions are tied together by a test that sends plain values through text and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/exception.h"
#include "platform/values/variant_conversions.h"
#include "support/string_printer.h"

namespace platform {
namespace {

constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();

// Counts references but never deletes itself, so it can live on the stack while Variants hold it.
// It must outlive those holders, and a count back at 0 shows that they all let go.
class TCounted final : public IInterface {
public:
  int32_t _AddRef() noexcept override { return ++RefCount; }
  int32_t _Release() noexcept override { return --RefCount; }
  int32_t RefCount = 0;
};

// Changes the type code of a copy and converts nothing, which gives combinations such as an
// integer 1 labelled varBoolean. The caller's Variant keeps its code.
Variant WithCode(Variant v, TVarType type) {
  v.SetPlainVType(type);
  return v;
}

struct TextRow {
  Variant Value;
  const char16_t* Text;
};

// A Single is written with the digits that a Single needs: 0.1f gives 0.1, but the same number
// widened to a Double gives 0.10000000149011612, because a Double can tell the two apart.
TEST(VarToWStr, RendersEachTypeCode) {
  // Currency counts ten-thousandths, so 125000 is 12.5 and 1 is 0.0001. Dates count days from
  // 1899-12-30, with the time as a fraction: 45000.5 is noon on 2023-03-15, and a whole number
  // shows no time. The lowest integer is written as a subtraction because the literal 2147483648
  // does not fit an int.
  const TextRow rows[] = {
      {Variant(), u""},
      {Variant::Null(), u""},
      {Variant::FromSmallint(-5), u"-5"},
      {Variant::FromInteger(-2147483647 - 1), u"-2147483648"},
      {Variant::FromShortInt(-128), u"-128"},
      {Variant::FromByte(255), u"255"},
      {Variant::FromWord(65535), u"65535"},
      {Variant::FromLongWord(4294967295u), u"4294967295"},
      {Variant::FromInt64(Int64Min), u"-9223372036854775808"},
      {Variant::FromUInt64(std::numeric_limits<uint64_t>::max()), u"18446744073709551615"},
      {Variant::FromSingle(0.1f), u"0.1"},
      {Variant::FromDouble(0.1 + 0.2), u"0.30000000000000004"},
      {Variant::FromDouble(static_cast<double>(0.1f)), u"0.10000000149011612"},
      {Variant::FromCurrency(125000), u"12.5"},
      {Variant::FromCurrency(-5000), u"-0.5"},
      {Variant::FromCurrency(1), u"0.0001"},
      {Variant::FromCurrency(Int64Min), u"-922337203685477.5808"},
      {Variant::FromDate(45000.5), u"2023-03-15 12:00:00"},
      {Variant::FromDate(0), u"1899-12-30"},
      {Variant::FromBoolean(true), u"True"},
      {Variant::FromBoolean(false), u"False"},
      {WithCode(Variant::FromInteger(1), varBoolean), u"True"},
      {Variant::FromText(u"abc", varOleStr), u"abc"},
      {Variant::FromText(u" 12 ", varString), u" 12 "},
  };
  for (const TextRow& row : rows) EXPECT_EQ(VarToWStr(row.Value), row.Text) << row.Value.VType();
}

TEST(VarToWStr, RefusesWhatHasNoText) {
  TCounted object;
  EXPECT_THROW((void)VarToWStr(Variant::FromInterface(IInterfacePtr(&object))), EVariantError);
  // A NaN lies on no calendar day, so it has no date text.
  EXPECT_THROW((void)VarToWStr(Variant::FromDate(std::nan(""))), EVariantError);
  EXPECT_THROW((void)VarToWStr(WithCode(Variant(), varError)), EVariantError);
  EXPECT_THROW((void)VarToWStr(WithCode(Variant(), 0x0400)), EVariantError);
  // The references taken on the way to the exception have all been given back.
  EXPECT_EQ(object.RefCount, 0);
}

TEST(VarAsType, TextOfEveryPlainValueReadsBackToTheSameValue) {
  // Chosen at the limits, where lost digits would show: both ends of Int64 and Currency, the
  // smallest positive Double (5e-324), negative zero, and a date whose fraction of a day must
  // survive its text.
  const Variant values[] = {
      Variant::FromSmallint(-32768),   Variant::FromInteger(123456),  Variant::FromShortInt(-1),
      Variant::FromByte(200),          Variant::FromWord(40000),      Variant::FromLongWord(4000000000u),
      Variant::FromInt64(Int64Max),    Variant::FromInt64(Int64Min),  Variant::FromUInt64(~0ull),
      Variant::FromSingle(0.1f),       Variant::FromSingle(-3.4e38f), Variant::FromDouble(0.1 + 0.2),
      Variant::FromDouble(5e-324),     Variant::FromDouble(-0.0),     Variant::FromCurrency(Int64Max),
      Variant::FromCurrency(Int64Min), Variant::FromCurrency(-1),     Variant::FromDate(45000.123456789),
      Variant::FromDate(-1.25),        Variant::FromBoolean(true),    Variant::FromBoolean(false),
  };
  for (const Variant& v : values) {
    for (TVarType text : {varOleStr, varString, varUString}) {
      const Variant asText = VarAsType(v, text);
      // Checked before the way back: a conversion that returned its input untouched would
      // otherwise compare equal and prove nothing.
      ASSERT_EQ(asText.VType(), text);
      EXPECT_EQ(VarAsType(asText, v.VType()), v) << ToUtf8(asText.Text());
    }
  }
}

// The table of refusals leaves Expected empty, since no result is compared there.
struct CastRow {
  Variant From;
  TVarType To;
  Variant Expected;
};

// Halves round to the even neighbour, whatever the source: text 1.5 and 2.5 both give 2, the
// Double 3.5 gives 4 and -2.5 gives -2, and Currency 25000, which is 2.5, gives 2. Text with too
// many decimals is rounded to ten-thousandths, so 12.34567 is stored as 123457.
TEST(VarAsType, ConvertsByValue) {
  // True becomes -1 as an integer, while a nonzero integer such as 7 becomes True. An empty
  // Variant converts to the zero of its target: 0, empty text or a null interface.
  const CastRow rows[] = {
      {Variant::FromText(u"12"), varInteger, Variant::FromInteger(12)},
      {Variant::FromText(u"+12"), varByte, Variant::FromByte(12)},
      {Variant::FromText(u"1.5"), varInteger, Variant::FromInteger(2)},
      {Variant::FromText(u"2.5"), varInteger, Variant::FromInteger(2)},
      {Variant::FromText(u"-9223372036854775808"), varInt64, Variant::FromInt64(Int64Min)},
      {Variant::FromText(u"18446744073709551615"), varUInt64, Variant::FromUInt64(~0ull)},
      {Variant::FromText(u"0.1"), varSingle, Variant::FromSingle(0.1f)},
      {Variant::FromText(u"2023-03-15"), varDate, Variant::FromDate(45000)},
      {Variant::FromText(u"45000.5"), varDate, Variant::FromDate(45000.5)},
      {Variant::FromText(u"-0"), varDate, Variant::FromDate(0)}, // day 0, as its text reads back
      {Variant::FromDouble(-0.0), varDate, Variant::FromDate(0)},
      {Variant::FromText(u"true"), varBoolean, Variant::FromBoolean(true)},
      {Variant::FromText(u"0"), varBoolean, Variant::FromBoolean(false)},
      {Variant::FromText(u"12.34567"), varCurrency, Variant::FromCurrency(123457)},
      {Variant::FromText(u".5"), varCurrency, Variant::FromCurrency(5000)},
      {Variant::FromText(u"922337203685477.5807"), varCurrency, Variant::FromCurrency(Int64Max)},
      {Variant::FromText(u"x"), varUString, Variant::FromText(u"x", varUString)},
      {Variant::FromDouble(3.5), varInteger, Variant::FromInteger(4)},
      {Variant::FromDouble(-2.5), varSmallint, Variant::FromSmallint(-2)},
      {Variant::FromCurrency(25000), varInteger, Variant::FromInteger(2)},
      {Variant::FromCurrency(-35000), varInteger, Variant::FromInteger(-4)},
      {Variant::FromDouble(1.5), varCurrency, Variant::FromCurrency(15000)},
      {Variant::FromBoolean(true), varInteger, Variant::FromInteger(-1)},
      {Variant::FromInteger(7), varBoolean, Variant::FromBoolean(true)},
      {Variant::FromInteger(7), varDate, Variant::FromDate(7)},
      {Variant::FromInteger(7), varOleStr, Variant::FromText(u"7", varOleStr)},
      {Variant::FromUInt64(5), varShortInt, Variant::FromShortInt(5)},
      {Variant(), varInteger, Variant::FromInteger(0)},
      {Variant(), varOleStr, Variant::FromText(u"", varOleStr)},
      {Variant(), varUnknown, Variant::FromInterface(nullptr)},
      {Variant::FromInteger(5), varEmpty, Variant()},
      {Variant::FromText(u"x"), varNull, Variant::Null()},
      {Variant::Null(), varEmpty, Variant()},
  };
  for (const CastRow& row : rows)
    EXPECT_EQ(VarAsType(row.From, row.To), row.Expected) << row.From.VType() << " to " << row.To;
}

TEST(VarAsType, RefusesWhatDoesNotConvert) {
  // Declared ahead of the Variants that hold it and therefore destroyed after them, so their last
  // releases still reach a live object.
  TCounted object;
  const Variant intf = Variant::FromInterface(IInterfacePtr(&object));
  // Several rows sit one step past a limit: 2147483648 for an Integer, 922337203685477.5808 for
  // Currency, day 2958466 just after 9999-12-31 and day -693594 just before 0001-01-01. True does
  // not fit a Byte because it counts as -1. Null is refused as text here, although VarToWStr
  // renders it as an empty string.
  const CastRow rows[] = {
      {Variant::FromText(u"abc"), varInteger, {}},
      {Variant::FromText(u""), varInteger, {}},
      {Variant::FromText(u" 1"), varDouble, {}},
      {Variant::FromText(u"1e999"), varDouble, {}},
      {Variant::FromText(u"1e39"), varSingle, {}},
      {Variant::FromText(u"NaN"), varDouble, {}},
      {Variant::FromText(u"-1"), varByte, {}},
      {Variant::FromText(u"2147483648"), varInteger, {}},
      {Variant::FromText(u"922337203685477.5808"), varCurrency, {}},
      {Variant::FromText(u"yes"), varBoolean, {}},
      {Variant::FromText(u"2023-02-30"), varDate, {}},
      {Variant::FromText(u"58202e83"), varDate, {}}, // a number of days no date text shows
      {Variant::FromText(u"-0.5"), varDate, {}},
      {Variant::FromDouble(2958466), varDate, {}},
      {Variant::FromInteger(-693594), varDate, {}},
      {Variant::FromText(u"x"), varUnknown, {}},
      {Variant::FromInteger(300), varByte, {}},
      {Variant::FromInteger(-1), varWord, {}},
      {Variant::FromBoolean(true), varByte, {}},
      {Variant::FromDouble(1e300), varSingle, {}},
      {Variant::FromDouble(std::nan("")), varInteger, {}},
      {Variant::FromDouble(1e19), varCurrency, {}},
      {Variant::FromUInt64(~0ull), varInt64, {}},
      {Variant::Null(), varInteger, {}},
      {Variant::Null(), varOleStr, {}},
      {Variant::FromInteger(1), varUnknown, {}},
      {intf, varInteger, {}},
      {intf, varOleStr, {}},
      {Variant::FromInteger(1), varError, {}},
      {Variant::FromInteger(1), 0x0400, {}},
      {WithCode(Variant(), varVariant), varInteger, {}},
  };
  for (const CastRow& row : rows)
    EXPECT_THROW((void)VarAsType(row.From, row.To), EVariantError) << row.From.VType() << " to " << row.To;
  // An interface does convert to the other interface code, and the result still points at the same
  // object.
  const Variant dispatch = VarAsType(intf, varDispatch);
  EXPECT_EQ(dispatch.VType(), varDispatch);
  EXPECT_EQ(dispatch.Interface().get(), &object);
}

} // namespace
} // namespace platform
