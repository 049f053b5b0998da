/*
 * Checks how floating-point numbers become text and are read back without losing a bit. The plain
 * form renders a long double with the shortest digits that identify it in the narrowest of float,
 * double and long double holding it exactly; the typed form uses the type it is given. Reading
 * mirrors this, with the range of double for the plain form and the range of the type for the
 * typed one. Tables pin exact texts, and seeded samples, including subnormals, run through both
 * forms.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "platform/text/exception.h"
#include "platform/text/float_text.h"
#include "support/string_printer.h"

namespace platform {
namespace {

constexpr long double Inf = std::numeric_limits<long double>::infinity();

// Equality alone treats 0 and -0 as the same, so the sign is compared too. A NaN equals nothing,
// itself included, and therefore never passes.
template <class T>
bool SameBits(T a, T b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

struct RenderRow {
  long double Value;
  const char16_t* Text;
};

TEST(FloatToStr, RendersShortestTextAtNarrowestExactType) {
  // All rows arrive as long double, so the type is found from the value: 0.1f fits a float and
  // needs one digit there, while 0.1 + 0.2 needs a double and seventeen digits. Exponents have at
  // least two digits, as in 1e-05.
  const RenderRow rows[] = {
      {0.1f, u"0.1"},
      {0.1 + 0.2, u"0.30000000000000004"},
      {0.1, u"0.1"},
      {0.1L, u"0.1"},
      {1.0L / 3, u"0.33333333333333333334"},
      {100, u"100"},
      {-2.5, u"-2.5"},
      {1e20, u"1e+20"},
      {1e-5f, u"1e-05"},
      {0.0L, u"0"},
      {-0.0L, u"-0"},
      {DBL_MAX, u"1.7976931348623157e+308"},
      {FLT_MAX, u"3.4028235e+38"},
      {std::numeric_limits<double>::denorm_min(), u"5e-324"},
      {Inf, u"INF"},
      {-Inf, u"-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), u"NaN"},
  };
  for (const RenderRow& row : rows) EXPECT_EQ(FloatToStr(row.Value), row.Text) << static_cast<double>(row.Value);
}

TEST(FloatToStr, TypedFormRendersAtTheStorageTypeItself) {
  EXPECT_EQ(FloatToStr(0.1f, ftSingle), u"0.1");
  // As a double, 0.1f is not the value nearest to 0.1, so the short text would read back as
  // another number. The same holds below for the double 0.1 rendered as a long double.
  EXPECT_EQ(FloatToStr(static_cast<double>(0.1f), ftDouble), u"0.10000000149011612");
  EXPECT_EQ(FloatToStr(0.1, ftExtended), u"0.10000000000000000555");
  // A value the type does not hold exactly falls back to the narrowest type that does.
  EXPECT_EQ(FloatToStr(0.1L, ftSingle), u"0.1");
  EXPECT_EQ(FloatToStr(1.5, ftCurr), u"1.5");
}

// Gives edge values of T followed by COUNT random ones spread evenly over the exponents, not over
// the values, so that tiny and huge numbers both occur. The last fixed entry is the largest
// subnormal.
template <class T>
std::vector<T> SampleValues(std::mt19937_64& random, int count) {
  using L = std::numeric_limits<T>;
  std::vector<T> values = {T(0),
                           -T(0),
                           T(1),
                           T(0.1),
                           T(1) / T(3),
                           L::max(),
                           L::lowest(),
                           L::min(),
                           L::epsilon(),
                           T(123456.789),
                           T(-1e-7),
                           T(2.5e10),
                           L::denorm_min(),
                           -L::denorm_min(),
                           L::min() - L::denorm_min()};
  // The upper bound stops one short of max_exponent, so that a mantissa rounded up to 1 still
  // gives a finite value.
  std::uniform_int_distribution<int> exponent(L::min_exponent, L::max_exponent - 1);
  // For float this runs from -148 to -126. With a mantissa of at least 0.5 the smallest result is
  // 2 to the power -149, the least subnormal, so the value does not vanish to zero.
  std::uniform_int_distribution<int> subnormalExponent(L::min_exponent - L::digits + 1, L::min_exponent - 1);
  std::uniform_real_distribution<T> mantissa(T(0.5), T(1));
  for (int i = 0; i < count; ++i) {
    // One in ten below the normal range, where each type has its own subnormals.
    T v = std::ldexp(mantissa(random), i % 10 ? exponent(random) : subnormalExponent(random));
    values.push_back(i % 2 ? -v : v);
  }
  return values;
}

template <class T>
void ExpectTypedRoundTrip(TFloatType type) {
  std::mt19937_64 random(42);
  for (T v : SampleValues<T>(random, 5000)) {
    const String text = FloatToStr(v, type);
    const long double back = StrToFloat(text, type);
    ASSERT_TRUE(SameBits(static_cast<T>(back), v)) << ToUtf8(text);
    // BACK must already be a value of T. A reader that rounded to long double and left the cast to
    // round again could land one unit off for some texts.
    ASSERT_EQ(static_cast<long double>(static_cast<T>(back)), back) << "read back rounded once, to the type";
  }
}

TEST(FloatToStr, TypedTextReadsBackToTheSameValue) {
  ExpectTypedRoundTrip<float>(ftSingle);
  ExpectTypedRoundTrip<double>(ftDouble);
  ExpectTypedRoundTrip<long double>(ftExtended);
}

// The value read back, rounded to the narrowest of float, double and long double holding V.
long double AtNarrowestType(long double v, long double read) {
  // Tested from narrow to wide, because a value exact in float is exact in the wider types too.
  if (static_cast<float>(v) == v) return static_cast<float>(read);
  if (static_cast<double>(v) == v) return static_cast<double>(read);
  return read;
}

TEST(FloatToStr, PlainTextReadsBackAtTheNarrowestExactType) {
  std::mt19937_64 random(7);
  // The last two read as long double midpoints between two doubles.
  std::vector<long double> values = {0.1L,
                                     1.0L / 3,
                                     -7.000000000000000001L,
                                     1e300L,
                                     DBL_EPSILON,
                                     static_cast<double>(0.1f),
                                     1.5731618542997258e+172,
                                     5.1058085598789765e-227};
  // A long double on a midpoint between two doubles: its own text, longer than a double's,
  // reads back to it and not one step toward the double nearest the text.
  values.push_back(StrToFloat(u"-4.955182131993662599e-24", ftExtended));
  for (float v : SampleValues<float>(random, 2000)) values.push_back(v);
  for (double v : SampleValues<double>(random, 30000)) values.push_back(v);
  // The plain form reads up to double's range; below it, long double's own subnormals too.
  for (long double v : SampleValues<long double>(random, 2000))
    if (std::fabs(v) <= DBL_MAX) values.push_back(v);
  for (long double v : values) {
    // The text does not say which type it was rendered at, hence the rounding by AtNarrowestType
    // before the comparison.
    const String text = FloatToStr(v);
    ASSERT_TRUE(SameBits(AtNarrowestType(v, StrToFloat(text)), v)) << ToUtf8(text);
  }
  // The plain form cannot tell a double that a float holds exactly from the float's own text.
  EXPECT_EQ(FloatToStr(static_cast<double>(0.1f)), u"0.1");
  EXPECT_NE(static_cast<double>(StrToFloat(u"0.1")), static_cast<double>(0.1f));
}

struct ParseRow {
  const char16_t* Text;
  long double Value;
};

TEST(StrToFloat, ReadsDecimalNumbers) {
  // The plain form lets a number too small for its type become zero, so 1e-5000 is no error, and
  // -0 keeps its sign.
  const ParseRow rows[] = {
      {u"1.5", 1.5L},
      {u"+2", 2},
      {u"-0.25", -0.25L},
      {u".5", 0.5L},
      {u"5.", 5},
      {u"1e3", 1000},
      {u"1E+3", 1000},
      {u"2e-3", 2e-3L},
      {u"007", 7},
      {u"-0", -0.0L},
      {u"1e-5000", 0},
      {u"0.1", 0.1L},
      {u"1e308", 1e308L},
      // Rounds to DBL_MAX as a double, so it is no overflow.
      {u"1.7976931348623158e308", 1.7976931348623158e308L},
  };
  for (const ParseRow& row : rows) EXPECT_TRUE(SameBits(StrToFloat(row.Text), row.Value)) << ToUtf8(row.Text);
}

TEST(StrToFloat, RejectsTextItCannotReadAndNamesIt) {
  // INF and NaN are refused although FloatToStr writes them. 1.7976931348623159e308 is the near
  // neighbour of an accepted row: it rounds past DBL_MAX, so it counts as overflow.
  for (const char16_t* bad :
       {u"",       u" ",      u" 1",      u"1 ",       u"1,5",     u"0x10",   u"1e",    u"e1",
        u".",      u"--1",    u"+-1",     u"++1",      u"1.2.3",   u"1e5.5",  u"nan",   u"NaN",
        u"inf",    u"INF",    u"-INF",    u"Infinity", u"1e999",   u"-1e999", u"1e309", u"1.7976931348623159e308",
        u"\u0661", u"\uff11", u"1\u00a0", u"\xD800",   u"1\xDC00", u"1_000"}) {
    try {
      StrToFloat(bad);
      ADD_FAILURE() << "accepted " << ToUtf8(bad);
    } catch (const EConvertError& e) {
      EXPECT_NE(e.Message().find(u"'" + String(bad) + u"'"), String::npos) << e.what();
    }
    // The failing Try form must leave the caller's variable alone.
    long double untouched = 3;
    EXPECT_FALSE(TryStrToFloat(bad, untouched));
    EXPECT_EQ(untouched, 3);
  }
}

TEST(StrToFloat, TypedFormRefusesWhatTheTypeCannotHold) {
  // The limit depends on the type: 1e39 exceeds FLT_MAX, about 3.4e38, but fits a double.
  EXPECT_THROW(StrToFloat(u"1e39", ftSingle), EConvertError);
  EXPECT_EQ(StrToFloat(u"1e39", ftDouble), static_cast<long double>(1e39));
  EXPECT_THROW(StrToFloat(u"1e999", ftDouble), EConvertError);
  EXPECT_EQ(StrToFloat(u"1e999", ftExtended), 1e999L);
  EXPECT_THROW(StrToFloat(u"1e5000", ftExtended), EConvertError);
  EXPECT_EQ(StrToFloat(u"4e-4951", ftExtended), std::numeric_limits<long double>::denorm_min());
  EXPECT_EQ(StrToFloat(u"-1e-4940", ftExtended), -1e-4940L) << "a subnormal reads to the nearest";
  // Text that rounds to zero is an error for ftExtended, while the next two lines accept it for
  // single and double and keep the sign.
  EXPECT_THROW(StrToFloat(u"1e-5000", ftExtended), EConvertError) << "rounds to zero as long double";
  EXPECT_TRUE(SameBits(StrToFloat(u"1e-50", ftSingle), 0.0L));
  EXPECT_TRUE(SameBits(StrToFloat(u"-1e-400", ftDouble), -0.0L));
  // The result is 0.1 rounded to float and then widened, not the long double nearest to 0.1.
  EXPECT_EQ(StrToFloat(u"0.1", ftSingle), static_cast<long double>(0.1f));
  EXPECT_THROW(StrToFloat(u"NaN", ftExtended), EConvertError);
}

TEST(StrToFloat, ExponentsAtTheEdgeOf64BitsAreTooLargeOrTooSmall) {
  // The exponent is the largest 64-bit integer. Moving the point in 12 to get 1.2 raises it by
  // one, which must not wrap round to a tiny number.
  for (TFloatType type : {ftSingle, ftDouble, ftExtended}) {
    EXPECT_THROW(StrToFloat(u"12e9223372036854775807", type), EConvertError);
    EXPECT_THROW(StrToFloat(u"-1e+9223372036854775807", type), EConvertError);
  }
  EXPECT_THROW(StrToFloat(u"12e9223372036854775807"), EConvertError);
  // The opposite edge: the zeros of 0.001 lower an exponent that is already the smallest 64-bit
  // integer.
  EXPECT_TRUE(SameBits(StrToFloat(u"0.001e-9223372036854775808", ftDouble), 0.0L));
  EXPECT_TRUE(SameBits(StrToFloat(u"-0.001e-9223372036854775808"), -0.0L));
}

TEST(StrToFloat, FollowsTheDecimalSeparatorOfTheSettings) {
  TFormatSettings comma;
  comma.DecimalSeparator = u',';
  EXPECT_EQ(FloatToStr(1.5, comma), u"1,5");
  EXPECT_EQ(FloatToStr(1e-5f, comma), u"1e-05");
  EXPECT_EQ(StrToFloat(u"1,5", comma), 1.5L);
  EXPECT_THROW(StrToFloat(u"1.5", comma), EConvertError);
  TFormatSettings digit;
  digit.DecimalSeparator = u'1';
  // With 1 as the separator 2.5 would be written 215. Even the text 2, which holds no separator,
  // is refused below.
  EXPECT_THROW((void)FloatToStr(2.5, digit), EConvertError);
  EXPECT_THROW(StrToFloat(u"2", digit), EConvertError);
}

} // namespace
} // namespace platform
