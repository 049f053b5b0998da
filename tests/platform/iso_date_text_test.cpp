// ISO 8601 texts of dates and times: each part's form, whatever the format settings say, and
// every value that has a text reads back as exactly itself.

#include <gtest/gtest.h>

#include <random>

#include "platform/text/exception.h"
#include "platform/text/format_settings.h"
#include "platform/text/iso_date_text.h"
#include "support/string_printer.h"

namespace {

using namespace platform;

// Every row is written and read in the DateTime form, so that text is required; a null in either
// of the other two turns the check of that part into one that its writer raises.
struct TIsoCase {
  double Value;
  const char16_t* DateTime;
  const char16_t* Date; // null: the value has no date alone
  const char16_t* Time; // null: the value has no time alone
};

class IsoText : public ::testing::TestWithParam<TIsoCase> {};

TEST_P(IsoText, EachPartHasItsFormAndReadsBack) {
  const TIsoCase& c = GetParam();
  const TDateTime v{c.Value};
  EXPECT_EQ(IsoDateTimeText(v), c.DateTime);
  // The values are compared as doubles without tolerance, so a text with too few digits for its
  // fraction would fail here.
  EXPECT_EQ(IsoToDateTime(c.DateTime).Value, c.Value);
  if (c.Date) {
    EXPECT_EQ(IsoDateText(v), c.Date);
    EXPECT_EQ(IsoToDate(c.Date).Value, c.Value);
    EXPECT_EQ(IsoToDateTime(c.Date).Value, c.Value) << "a date alone is a date and time at midnight";
  } else {
    // A part is refused, not cut: a date text for 0.75 would drop the 18 hours and read back as 0.
    EXPECT_THROW((void)IsoDateText(v), EConvertError);
  }
  if (c.Time) {
    EXPECT_EQ(IsoTimeText(v), c.Time);
    EXPECT_EQ(IsoToTime(c.Time).Value, c.Value);
  } else {
    EXPECT_THROW((void)IsoTimeText(v), EConvertError);
  }
}

// The whole part counts days from 1899-12-30 and the fraction is the time of that day whatever the
// sign: -1.25 is one day back, 1899-12-29, and a quarter of a day forward, 06:00.
INSTANTIATE_TEST_SUITE_P(Values, IsoText,
                         ::testing::Values(TIsoCase{0, u"1899-12-30T00:00:00", u"1899-12-30", u"00:00:00"},
                                           TIsoCase{0.75, u"1899-12-30T18:00:00", nullptr, u"18:00:00"},
                                           TIsoCase{46372, u"2026-12-16T00:00:00", u"2026-12-16", nullptr},
                                           TIsoCase{46372 + 8.5 / 24, u"2026-12-16T08:30:00", nullptr, nullptr},
                                           TIsoCase{-1.25, u"1899-12-29T06:00:00", nullptr, nullptr},
                                           TIsoCase{2958465, u"9999-12-31T00:00:00", u"9999-12-31", nullptr}));

TEST(IsoText, IgnoresTheProcessSettings) {
  // The settings are shared by the whole process, so they are put back at the end; a failed EXPECT
  // does not leave the test, so that line is still reached.
  const TFormatSettings saved = FormatSettings;
  FormatSettings.ShortDateFormat = u"dd/mm/yyyy";
  FormatSettings.DateSeparator = u'.';
  FormatSettings.LongTimeFormat = u"h:n";
  EXPECT_EQ(IsoDateTimeText(TDateTime{46372.5}), u"2026-12-16T12:00:00");
  EXPECT_EQ(IsoToDateTime(u"2026-12-16T12:00:00").Value, 46372.5);
  FormatSettings = saved;
}

// Any moment of the years 1 to 9999 writes a text with the digits it needs and reads back.
TEST(IsoText, AnyMomentReadsBackExactly) {
  std::mt19937_64 random(27);
  // The range is half open: it starts at 0001-01-01 and stops short of 2958466, the day after
  // 9999-12-31.
  std::uniform_real_distribution<double> days(-693593, 2958466);
  for (int i = 0; i < 2000; ++i) {
    const double v = days(random);
    // Between -1 and 0 the whole part is 0 and the sign is lost: -0.5 would get the text of 0.5,
    // noon of 1899-12-30. Such values have no text.
    if (v > -1 && v < 0) continue;
    const String text = IsoDateTimeText(TDateTime{v});
    EXPECT_EQ(IsoToDateTime(text).Value, v) << ToUtf8(text);
  }
}

TEST(IsoText, RefusesOtherForms) {
  // 2026-02-30 has the right form but is no day, so the reader must check the calendar as well as
  // the digits.
  for (const char16_t* text : {u"2026-12-16 08:30:00", u"2026-12-16T08:30:00Z", u"2026-12-16T08:30:00+01:00",
                               u"2026-12-16TT08:30:00", u"2026-02-30", u"16.12.2026", u""})
    EXPECT_THROW((void)IsoToDateTime(text), EConvertError) << ToUtf8(text);
  // IsoToDate takes a date alone, even where the time is midnight and nothing would be lost.
  EXPECT_THROW((void)IsoToDate(u"2026-12-16T00:00:00"), EConvertError);
  EXPECT_THROW((void)IsoToTime(u"24:00:00"), EConvertError);
  EXPECT_THROW((void)IsoDateTimeText(TDateTime{-0.5}), EConvertError);
}

} // namespace
