/*
 * Checks that dates and times survive the trip to text and back as the very same double. A value
 * counts days from 1899-12-30: its whole part, cut toward zero, picks the date, and the size of
 * its fraction gives the time of day, even for negative values. Fixed rows pin the text itself,
 * seeded random values test the round trip, and the remaining tests cover refused values, refused
 * text and the format settings, which are checked before they are used.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/text/date_time_text.h"
#include "platform/text/exception.h"
#include "support/string_printer.h"

namespace platform {
namespace {

constexpr double Second = 1.0 / 86400;

struct DateTimeRow {
  double Value;
  const char16_t* Text;
};

// Negative rows show that the fraction counts forward within the day: -2.75 is day -2, 1899-12-28,
// plus 0.75 of a day, so 18:00:00. The last two rows are the first and last days that have a text.
const DateTimeRow RenderRows[] = {
    {0, u"1899-12-30"},
    {1, u"1899-12-31"},
    {-1, u"1899-12-29"},
    {45000, u"2023-03-15"},
    {45351, u"2024-02-29"},
    {45000.5, u"2023-03-15 12:00:00"},
    {45000 + (13 * 3600 + 5 * 60 + 9) * Second, u"2023-03-15 13:05:09"},
    {45000 + 0.5 * Second, u"2023-03-15 00:00:00.500"},
    {45000 + 59.25 * Second, u"2023-03-15 00:00:59.250"},
    {-1.25, u"1899-12-29 06:00:00"},
    {-2.75, u"1899-12-28 18:00:00"},
    {0.25, u"1899-12-30 06:00:00"},
    {-693593, u"0001-01-01"},
    {2958465, u"9999-12-31"},
};

TEST(DateTimeToStr, RendersDateAndTimeUnlessTimeIsMidnight) {
  for (const DateTimeRow& row : RenderRows) {
    EXPECT_EQ(DateTimeToStr(TDateTime{row.Value}), row.Text) << row.Value;
    // Compared exactly, not within a tolerance: the text must carry enough digits to name one
    // double.
    EXPECT_EQ(StrToDateTime(row.Text).Value, row.Value) << ToUtf8(row.Text);
  }
}

TEST(DateTimeToStr, EveryValueReadsBackExactly) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> days(-693593.999, 2958465.999);
  std::uniform_int_distribution<int> wholeMillis(0, 86399999);
  // Neighbours of round values need the longest fractions of a second. The double just below
  // 45001.0 must not be rounded up to midnight of the next day, and 1e-300 must not be shortened
  // to a bare date.
  std::vector<double> values = {std::nextafter(45000.5, 1e9),
                                std::nextafter(45001.0, 0.0),
                                1e-300,
                                std::numeric_limits<double>::denorm_min(),
                                -1 - 1e-12,
                                std::nextafter(2958466.0, 0.0),
                                -693593.999999,
                                std::nextafter(-1.0, -2.0),
                                45000 + 86399.999 * Second};
  for (int i = 0; i < 3000; ++i) {
    const double v = days(random);
    // Values between -1 and 0 have no text, so they move down a day: -0.4 becomes -1.4.
    values.push_back(v > -1 && v < 0 ? v - 1 : v);
    // Adds times of whole milliseconds, which random doubles would hardly ever hit.
    values.push_back(std::trunc(v) + wholeMillis(random) / 86400000.0);
  }
  for (double v : values) {
    const String text = DateTimeToStr(TDateTime{v});
    ASSERT_EQ(StrToDateTime(text).Value, v) << ToUtf8(text);
  }
}

TEST(DateTimeToStr, RefusesValuesWithoutText) {
  // Between -1 and 0 the day is zero and cannot carry the sign, so -0.5 would get the same text as
  // 0.5. The values 2958466 and -693594 are one day past either end of the calendar range.
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, 2958466.0, -693594.0, -0.5, -1e-300}) {
    EXPECT_THROW(DateTimeToStr(TDateTime{v}), EConvertError) << v;
  }
  EXPECT_THROW(DateToStr(TDateTime{1e300}), EConvertError);
  EXPECT_THROW(TimeToStr(TDateTime{std::nan("")}), EConvertError);
  // Negative zero compares equal to zero and is not caught by the refusal of values between -1 and
  // 0.
  EXPECT_EQ(DateTimeToStr(TDateTime{-0.0}), u"1899-12-30");
}

TEST(DateToStr, RendersTheWholeDaysAlone) {
  EXPECT_EQ(DateToStr(TDateTime{45000.75}), u"2023-03-15");
  // The date alone drops the fraction, so -0.5 is accepted here although DateTimeToStr refuses it.
  EXPECT_EQ(DateToStr(TDateTime{-0.5}), u"1899-12-30");
  EXPECT_EQ(DateToStr(TDateTime{-1.5}), u"1899-12-29");
  EXPECT_EQ(StrToDate(u"2023-03-15").Value, 45000);
  EXPECT_EQ(StrToDate(u"2023-3-5").Value, 44990) << "single-digit month and day are read";
  EXPECT_THROW(StrToDate(u"2023-03-15 12:00:00"), EConvertError);
}

TEST(TimeToStr, RendersTheTimeOfDayAlone) {
  EXPECT_EQ(TimeToStr(TDateTime{45000.75}), u"18:00:00");
  // Midnight is written out here, whereas DateTimeToStr leaves it off.
  EXPECT_EQ(TimeToStr(TDateTime{1.0}), u"00:00:00");
  EXPECT_EQ(TimeToStr(TDateTime{-1.25}), u"06:00:00");
  EXPECT_EQ(TimeToStr(TDateTime{1.5 * Second}), u"00:00:01.500");
  EXPECT_EQ(StrToTime(u"18:00:00").Value, 0.75);
  EXPECT_EQ(StrToTime(u"6:0:0").Value, 0.25);
  EXPECT_THROW(StrToTime(u"2023-03-15"), EConvertError);
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> fraction(0, 1);
  for (int i = 0; i < 3000; ++i) {
    const double v = fraction(random);
    ASSERT_EQ(StrToTime(TimeToStr(TDateTime{v})).Value, v) << v;
  }
}

TEST(StrToDateTime, RejectsTextThatIsNoDateOrTimeAndNamesIt) {
  // Each row breaks one rule: days must exist in their month (2100 is no leap year), the year has
  // four digits, a single space parts date from time, seconds are required, and digits are ASCII.
  // A time without a date is refused too.
  for (const char16_t* bad : {u"",
                              u" ",
                              u"2023-02-30",
                              u"2023-02-29",
                              u"2100-02-29",
                              u"0000-01-01",
                              u"10000-01-01",
                              u"23-01-01",
                              u"2023-13-01",
                              u"2023-00-10",
                              u"2023-01-00",
                              u"2023-01-32",
                              u"2023-01-001",
                              u"2023/01/01",
                              u" 2023-01-01",
                              u"2023-01-01 ",
                              u"2023-01-01T12:00:00",
                              u"2023-01-01  12:00:00",
                              u"2023-01-01 12:00",
                              u"2023-01-01 24:00:00",
                              u"2023-01-01 12:60:00",
                              u"2023-01-01 12:00:60",
                              u"2023-01-01 12:00:00.",
                              u"2023-01-01 12:00:00.5x",
                              u"2023-01-01 12:00:00,5",
                              u"2023-01-01 -1:00:00",
                              u"12:00:00",
                              u"\uff12\uff10\uff12\uff13-01-01",
                              u"2023-01-01\xD800",
                              u"\xDC00"}) {
    try {
      StrToDateTime(bad);
      ADD_FAILURE() << "accepted " << ToUtf8(bad);
    } catch (const EConvertError& e) {
      EXPECT_NE(e.Message().find(u"'" + String(bad) + u"'"), String::npos) << e.what();
    }
  }
}

TEST(StrToDateTime, TimeJustBeforeMidnightStaysInItsDay) {
  // So many nines round to a full day as a double. Adding that to 45000 would give 45001, the next
  // day, so the reader has to stay below it; for day -1 the result must likewise stay above -2.
  EXPECT_EQ(std::trunc(StrToDateTime(u"2023-03-15 23:59:59.99999999999999999999").Value), 45000);
  EXPECT_EQ(std::trunc(StrToDateTime(u"1899-12-29 23:59:59.99999999999999999999").Value), -1);
  EXPECT_LT(StrToTime(u"23:59:59.99999999999999999999").Value, 1.0);
}

TEST(StrToDateTime, FollowsThePatternsAndSeparatorsOfTheSettings) {
  TFormatSettings s;
  // The slash in the pattern stands for DateSeparator, so 15.03.2023 comes out with dots. A single
  // h writes 9 without a leading zero, and the fraction follows the seconds after DecimalSeparator
  // though the pattern does not mention it.
  s.ShortDateFormat = u"dd/mm/yyyy";
  s.DateSeparator = u'.';
  s.LongTimeFormat = u"h:nn:ss";
  s.DecimalSeparator = u',';
  const TDateTime v{45000 + (9 * 3600 + 30 * 60 + 0.25) * Second};
  EXPECT_EQ(DateTimeToStr(v, s), u"15.03.2023 9:30:00,250");
  EXPECT_EQ(StrToDateTime(u"15.03.2023 9:30:00,250", s).Value, v.Value);
  EXPECT_THROW(StrToDateTime(u"2023-03-15", s), EConvertError);
  // These lack the seconds, repeat them, mix in a date field, or put a digit between two fields.
  for (const char16_t* pattern : {u"hh:nn", u"hh:nn:ss:ss", u"hh:nn:ss dd", u"hh0nn:ss"}) {
    TFormatSettings bad;
    bad.LongTimeFormat = pattern;
    EXPECT_THROW(TimeToStr(TDateTime{0.5}, bad), EConvertError) << ToUtf8(pattern);
  }
  TFormatSettings shortYear;
  shortYear.ShortDateFormat = u"yy-mm-dd";
  EXPECT_THROW(DateToStr(TDateTime{1}, shortYear), EConvertError);
}

// One conflicting combination of settings, with separators and patterns that are otherwise usable.
struct AmbiguousSettings {
  const char* Title;
  char16_t DecimalSeparator;
  char16_t TimeSeparator;
  const char16_t* DateFormat;
  const char16_t* TimeFormat;
  const char* Conflict; // a fragment of the message
};

// Settings under which some text would read two ways are refused by every conversion that
// would use them, whether it renders or reads, and the message names the conflict.
TEST(FormatSettings, AmbiguousSettingsAreRefusedNamingTheConflict) {
  const AmbiguousSettings rows[] = {
      {"digit as decimal separator", u'5', u':', u"yyyy-mm-dd", u"hh:nn:ss", "'5' is not a valid decimal separator"},
      {"decimal separator is the time separator", u':', u':', u"yyyy-mm-dd", u"hh:nn:ss",
       "both the decimal separator and the time separator"},
      {"month of one or two digits before the day", u'.', u':', u"yyyymdd", u"hh:nn:ss",
       "month and day have no separator"},
      {"day of one or two digits before the month", u'.', u':', u"dmmyyyy", u"hh:nn:ss",
       "day and month have no separator"},
      {"hour of one or two digits before the minutes", u'.', u':', u"yyyy-mm-dd", u"hnn:ss",
       "hour and minute have no separator"},
      {"fraction of the seconds runs into the hour", u'.', u':', u"yyyy-mm-dd", u"sshh:nn",
       "second and hour have no separator"},
      {"decimal separator after the seconds", u'.', u':', u"yyyy-mm-dd", u"ss.nn.hh",
       "the decimal separator '.' follows the seconds"},
  };
  const TDateTime value{45000 + (9 * 3600 + 30 * 60 + 0.25) * Second};
  for (const AmbiguousSettings& row : rows) {
    SCOPED_TRACE(row.Title);
    TFormatSettings s;
    s.DecimalSeparator = row.DecimalSeparator;
    s.TimeSeparator = row.TimeSeparator;
    s.ShortDateFormat = row.DateFormat;
    s.LongTimeFormat = row.TimeFormat;
    // The second value is a midnight, whose text would hold no time. It is refused as well, so
    // whether settings are accepted does not depend on the value being rendered.
    for (double v : {value.Value, 45000.0}) {
      try {
        const String text = DateTimeToStr(TDateTime{v}, s);
        ADD_FAILURE() << "rendered " << ToUtf8(text);
      } catch (const EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find(row.Conflict), std::string::npos) << e.what();
      }
    }
    EXPECT_THROW(StrToDateTime(u"2023-03-15 09:30:00.250", s), EConvertError);
  }
}

TEST(FormatSettings, FieldsOfFixedWidthNeedNoSeparator) {
  TFormatSettings s;
  s.ShortDateFormat = u"ddmmyyyy";
  s.LongTimeFormat = u"hhnnss";
  s.DecimalSeparator = u',';
  // Neither pattern writes a time separator, yet sharing the comma with the decimal separator is
  // refused.
  s.TimeSeparator = u',';
  EXPECT_THROW(TimeToStr(TDateTime{0.5}, s), EConvertError) << "the separators still clash";
  s.TimeSeparator = u':';
  const TDateTime v{45000 + (9 * 3600 + 30 * 60 + 0.25) * Second};
  EXPECT_EQ(DateTimeToStr(v, s), u"15032023 093000,250");
  EXPECT_EQ(StrToDateTime(u"15032023 093000,250", s).Value, v.Value);
  // Four digits always belong to the year, so in 20233-15 the month starts at the fifth character
  // and ends at the hyphen: month 3, day 15.
  s.ShortDateFormat = u"yyyym-d";
  EXPECT_EQ(DateToStr(TDateTime{45000}, s), u"20233-15");
  EXPECT_EQ(StrToDate(u"20233-15", s).Value, 45000) << "the year has a fixed width";
}

} // namespace
} // namespace platform
