/*
 * Pins the mapping between cursor codes, their names and their screen shapes. The codes from 0
 * down to -22 have names, and other codes travel as decimal text within the range of a signed
 * 16-bit integer. The tests walk the codes in order, send codes through text and back, and check
 * that text which is neither a name nor such a number raises an error that quotes it.
 */
#include <gtest/gtest.h>

#include "platform/text/exception.h"
#include "platform/values/cursors.h"
#include "support/string_printer.h"

namespace platform {
namespace {

TEST(Cursors, NamesRunFromDefaultDownward) {
  std::vector<String> named;
  // The walk goes on to -32 so that a name given to a code below -22 would lengthen the list and
  // fail the comparison.
  for (int code = 0; code >= -32; --code) {
    String ident;
    if (CursorToIdent(TCursor(code), ident)) named.push_back(ident);
  }
  const std::vector<String> expected = {u"crDefault", u"crNone",      u"crArrow",   u"crCross",    u"crIBeam",
                                        u"crSize",    u"crSizeNESW",  u"crSizeNS",  u"crSizeNWSE", u"crSizeWE",
                                        u"crUpArrow", u"crHourGlass", u"crDrag",    u"crNoDrop",   u"crHSplit",
                                        u"crVSplit",  u"crMultiDrag", u"crSQLWait", u"crNo",       u"crAppStart",
                                        u"crHelp",    u"crHandPoint", u"crSizeAll"};
  EXPECT_EQ(named, expected);
}

TEST(Cursors, TextReadsBackToTheSameCode) {
  for (int code : {0, -1, -4, -22, -23, -32, 1, 100, -32768, 32767}) {
    const String text = CursorToString(TCursor(code));
    EXPECT_EQ(static_cast<int>(StringToCursor(text)), code) << ToUtf8(text);
  }
  EXPECT_EQ(CursorToString(crIBeam), u"crIBeam");
  EXPECT_EQ(CursorToString(TCursor(-30)), u"-30");
  EXPECT_EQ(StringToCursor(u"CRHANDPOINT"), crHandPoint);
  EXPECT_EQ(StringToCursor(u"-5"), crSize);
}

TEST(Cursors, RejectsTextThatNamesNoCursor) {
  // 32768 and -32769 lie one past each end of the range, and the lone surrogates must come back
  // unchanged in the message.
  for (const char16_t* bad :
       {u"", u" ", u"crArrow ", u"Arrow", u"32768", u"-32769", u"2147483648", u"1e3", u"0x1", u"\xD800", u"cr\xDC00"}) {
    try {
      StringToCursor(bad);
      ADD_FAILURE() << "accepted " << ToUtf8(bad);
    } catch (const EConvertError& e) {
      EXPECT_NE(e.Message().find(u"'" + String(bad) + u"'"), String::npos);
    }
  }
}

TEST(Cursors, EveryNamedCodeHasAShapeAndOthersTheDefault) {
  EXPECT_EQ(CursorShape(crDefault), TCursorShape::Default);
  EXPECT_EQ(CursorShape(crNone), TCursorShape::Blank);
  EXPECT_EQ(CursorShape(crIBeam), TCursorShape::IBeam);
  EXPECT_EQ(CursorShape(crSizeNESW), TCursorShape::SizeNESW);
  EXPECT_EQ(CursorShape(crHourGlass), TCursorShape::Wait);
  EXPECT_EQ(CursorShape(crAppStart), TCursorShape::Busy);
  EXPECT_EQ(CursorShape(crHandPoint), TCursorShape::PointingHand);
  EXPECT_EQ(CursorShape(crSizeAll), TCursorShape::SizeAll);
  // Codes without a name fall back to the default shape instead of failing.
  for (int code : {-23, -32, 1, 32767, -32768}) EXPECT_EQ(CursorShape(TCursor(code)), TCursorShape::Default) << code;
  for (int code = -1; code >= -22; --code) EXPECT_NE(CursorShape(TCursor(code)), TCursorShape::Default) << code;
}

} // namespace
} // namespace platform
