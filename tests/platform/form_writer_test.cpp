/*
 * Checks that WriteForm turns a tree of components into text that ReadForm turns back into the
 * same tree. The tests fill a TSheetWithParts, a root with two named parts, and compare the text
 * itself, the values after a round trip, or the path and message of the error. Tables of rows
 * change the published properties of TPart through small functions. The fixture registers TPart
 * for the whole suite because reading creates parts by class name, while the tests construct the
 * roots. ExpectSameValues walks the properties of two objects side by side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>

#include "platform/forms/form_reader.h"
#include "platform/forms/form_writer.h"
#include "platform/objects/class_registry.h"
#include "platform/rtti/registration.h"
#include "platform/rtti/subrange_types.h"
#include "platform/rtti/type_service.h"
#include "platform/text/format_settings.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"
#include "platform/values/variant_conversions.h"
#include "support/string_printer.h"

namespace formwritertest {

using namespace platform;

enum TMood : uint8_t { mdCalm, mdHappy, mdGrim };
PLATFORM_ENUM(TMood, mdCalm, mdHappy, mdGrim)
enum TFlag : uint8_t { flA, flB, flC, flD };
PLATFORM_ENUM(TFlag, flA, flB, flC, flD)
PLATFORM_SET(TFlags, TFlag)
PLATFORM_EVENT(TNotify, void(TObject* Sender))
PLATFORM_SUBRANGE(TMonth, uint8_t, 1, 12)

struct IProbe : virtual IInterface {
  PLATFORM_INTERFACE(IProbe, IInterface, "{0B7E54A1-6C2D-4F3E-9A8B-1C2D3E4F5A6B}")
};
class TProbe : public TInterfacedObject, public IProbe {
  PLATFORM_CLASS(TProbe, TInterfacedObject)
};

// A sub-object that is no component; Next may lead back up the path.
class TLink : public TPersistent {
  PLATFORM_CLASS(TLink, TPersistent)
public:
  int32_t FSize = 0;
  double FScale = 0;
  // Not owned: tests aim it at a local, at a static object or at the link itself.
  TLink* FNext = nullptr;
  TComponent* FTarget = nullptr;
};

// A component with a published property of every kind the reader sets.
class TPart : public TComponent {
  PLATFORM_CLASS(TPart, TComponent)
public:
  using TComponent::TComponent;
  TLink* Link() const noexcept { return FLink.get(); }
  // Has no setter, so the expected texts leave it out; a line for it would have nothing to assign
  // to on reading.
  int32_t Fixed() const noexcept { return 7; }

  int8_t FI8 = 0;
  uint8_t FU8 = 0;
  int16_t FI16 = 0;
  uint16_t FU16 = 0;
  int32_t FI32 = 0;
  uint32_t FU32 = 0;
  int64_t FI64 = 0;
  char FAnsiChar = 0;
  char16_t FWideChar = 0;
  TMood FMood = mdCalm;
  bool FFlag = false;
  TFlags FFlags;
  float FSingle = 0;
  double FDouble = 0;
  long double FExtended = 0;
  TDateTime FStamp;
  TDate FDay;
  TTime FTime;
  String FText;
  ShortString FShort;
  AnsiString FAnsi;
  WideString FWide;
  Variant FValue;
  // Starts at its declared default. If a start value and its default drifted apart, an untouched
  // part would no longer give an empty block.
  TColor FColor = clWindow;
  TCursor FCursor = crDefault;
  TShortCut FShortCut{};
  TModalResult FResult{};
  TComponent* FBuddy = nullptr;
  TNotify FOnClick;
  IInterfacePtr FProbe;
  // The default is not zero, so whether the value is left out must depend on the declared default.
  int32_t FCount = 3;
  int32_t FHidden = 0;
  // Starts at 1 because zero lies outside the range 1 to 12; a plain TMonth{} holds 0 and serves
  // as a fault below.
  TMonth FMonth{1};
  int32_t FApples = 0;

private:
  std::unique_ptr<TLink> FLink = std::make_unique<TLink>();
};

// The root: a part with published methods for its events.
class TSheet : public TPart {
  PLATFORM_CLASS(TSheet, TPart)
public:
  TSheet() : TPart(nullptr) {}
  void Clicked(TObject*) {}
  void Pressed(TObject*) {}
};

// A part whose class is never registered for reading.
class TUnlisted : public TPart {
  PLATFORM_CLASS(TUnlisted, TPart)
public:
  using TPart::TPart;
};

// A class with a published method that is not the root's.
class TStranger : public TComponent {
  PLATFORM_CLASS(TStranger, TComponent)
public:
  using TComponent::TComponent;
  void Elsewhere(TObject*) {}
};

PLATFORM_PUBLISH(TProbe, .Implements<IProbe>())
PLATFORM_PUBLISH(TLink,
  .Property<&TLink::FSize>(u"Size").Default(0)
  .Property<&TLink::FScale>(u"Scale")
  .Property<&TLink::FNext>(u"Next")
  .Property<&TLink::FTarget>(u"Target"))
PLATFORM_PUBLISH(TPart,
  .Property<&TPart::FI8>(u"I8").Default(0)
  .Property<&TPart::FU8>(u"U8").Default(0)
  .Property<&TPart::FI16>(u"I16").Default(0)
  .Property<&TPart::FU16>(u"U16").Default(0)
  .Property<&TPart::FI32>(u"I32").Default(0)
  .Property<&TPart::FU32>(u"U32").Default(0)
  .Property<&TPart::FI64>(u"I64").Default(0)
  .Property<&TPart::FAnsiChar>(u"AnsiChar").Default(0)
  .Property<&TPart::FWideChar>(u"WideChar").Default(0)
  .Property<&TPart::FMood>(u"Mood").Default(mdCalm)
  .Property<&TPart::FFlag>(u"Flag").Default(0)
  .Property<&TPart::FFlags>(u"Flags").Default(0)
  .Property<&TPart::FSingle>(u"Single")
  .Property<&TPart::FDouble>(u"Double")
  .Property<&TPart::FExtended>(u"Extended")
  .Property<&TPart::FStamp>(u"Stamp")
  .Property<&TPart::FDay>(u"Day")
  .Property<&TPart::FTime>(u"Time")
  .Property<&TPart::FText>(u"Text")
  .Property<&TPart::FShort>(u"Short")
  .Property<&TPart::FAnsi>(u"Ansi")
  .Property<&TPart::FWide>(u"Wide")
  .Property<&TPart::FValue>(u"Value")
  .Property<&TPart::FColor>(u"Color").Default(static_cast<int32_t>(clWindow))
  .Property<&TPart::FCursor>(u"Cursor").Default(0)
  .Property<&TPart::FShortCut>(u"ShortCut").Default(0)
  .Property<&TPart::FResult>(u"ModalResult").Default(0)
  .Property<&TPart::FBuddy>(u"Buddy")
  .Property<&TPart::FOnClick>(u"OnClick")
  .Property<&TPart::FProbe>(u"Probe")
  .Property<&TPart::Link>(u"Link")
  .Property<&TPart::Fixed>(u"Fixed")
  .Property<&TPart::FCount>(u"Count").Default(3)
  .Property<&TPart::FHidden>(u"Hidden").Stored(false)
  .Property<&TPart::FMonth>(u"Month").Default(1)
  // a name beyond ASCII
  .Property<&TPart::FApples>(u"\u00C4pfel").Default(0))
PLATFORM_PUBLISH(TSheet,
  .Method<&TSheet::Clicked>(u"Clicked")
  .Method<&TSheet::Pressed>(u"Pressed"))
PLATFORM_PUBLISH(TUnlisted)
PLATFORM_PUBLISH(TStranger, .Method<&TStranger::Elsewhere>(u"Elsewhere"))

// A root named shtMain owning two parts, prtOne and prtTwo.
struct TSheetWithParts {
  // Owns both parts; One and Two are plain pointers that hold as long as Sheet lives.
  TSheet Sheet;
  TPart* One;
  TPart* Two;
  // The order of creation is the order of the blocks in the text. The names are needed because a
  // root without one is refused and references are written by name.
  TSheetWithParts() {
    Sheet.SetName(u"shtMain");
    One = NewComponent<TPart>(&Sheet);
    One->SetName(u"prtOne");
    Two = NewComponent<TPart>(&Sheet);
    Two->SetName(u"prtTwo");
  }
  TMethod Method(StringView name) { return TMethod{Sheet.MethodAddress(name), &Sheet}; }
};

String PathOf(StringView base, PPropInfo prop) { return String(base) + u"." + prop->Name.str(); }

// Every published property of the two objects reads the same value; references compare by
// name, events by method name, sub-objects property by property.
void ExpectSameValues(TObject& a, TObject& b, const String& path, std::vector<const TObject*>& expanding) {
  // A stack of the objects on the current path. It stops the recursion where a sub-object leads
  // back up, and the pop at the end lets another path visit the same object again.
  expanding.push_back(&a);
  for (PPropInfo prop : a.ClassType()->Properties()) {
    const String where = PathOf(path, prop);
    SCOPED_TRACE(ToUtf8(where));
    switch (prop->PropType->Kind) {
    case tkInt64:
      EXPECT_EQ(GetInt64Prop(&a, prop), GetInt64Prop(&b, prop));
      break;
    // long double holds float and double values exactly. The sign bit is compared too, because
    // -0.0 == 0.0 is true. A NaN would fail, as it equals nothing.
    case tkFloat: {
      const long double x = GetFloatProp(&a, prop);
      const long double y = GetFloatProp(&b, prop);
      EXPECT_TRUE(x == y && std::signbit(x) == std::signbit(y))
          << static_cast<double>(x) << " vs " << static_cast<double>(y);
      break;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      EXPECT_EQ(GetStrProp(&a, prop), GetStrProp(&b, prop));
      break;
    case tkVariant:
      EXPECT_TRUE(GetVariantProp(&a, prop) == GetVariantProp(&b, prop));
      break;
    // The code must be the same method, but the copy's handlers are bound to the copy's own root,
    // so for Data the test compares just null or not null.
    case tkMethod: {
      const TMethod x = GetMethodProp(&a, prop);
      const TMethod y = GetMethodProp(&b, prop);
      EXPECT_EQ(x.Code, y.Code);
      EXPECT_EQ(x.Data == nullptr, y.Data == nullptr);
      break;
    }
    case tkClass: {
      TObject* x = GetObjectProp(&a, prop);
      TObject* y = GetObjectProp(&b, prop);
      // A failed ASSERT leaves this function, so y is not dereferenced when it alone is null.
      ASSERT_EQ(x == nullptr, y == nullptr);
      if (!x) break;
      // A reference to a component ends here with a comparison of names; following it would run
      // into other parts of the tree.
      auto* cx = ObjectAs<TComponent>(x);
      if (cx) {
        ASSERT_NE(ObjectAs<TComponent>(y), nullptr);
        EXPECT_EQ(cx->Name(), ObjectAs<TComponent>(y)->Name());
      } else if (std::find(expanding.begin(), expanding.end(), x) == expanding.end()) {
        ExpectSameValues(*x, *y, where, expanding);
      }
      break;
    }
    case tkInterface:
      EXPECT_EQ(GetInterfaceProp(&a, prop) == nullptr, GetInterfaceProp(&b, prop) == nullptr);
      break;
    default:
      EXPECT_EQ(GetOrdProp(&a, prop), GetOrdProp(&b, prop));
      break;
    }
  }
  expanding.pop_back();
}

class FormWriter : public ::testing::Test {
protected:
  // TUnlisted is left out, which the row for an unregistered class relies on.
  static void SetUpTestSuite() { RegisterClass(TPart::StaticClass()); }
  static void TearDownTestSuite() { UnregisterClass(TPart::StaticClass()); }

  // Writes, reads into a fresh root, writes again: both texts must be byte-identical and
  // every property of the root and its parts must read the same. Returns the text.
  static String RoundTrip(TSheetWithParts& source) {
    const String text = WriteForm(source.Sheet);
    TSheet copy;
    ReadForm(copy, text);
    EXPECT_EQ(WriteForm(copy), text);
    EXPECT_EQ(copy.ComponentCount(), source.Sheet.ComponentCount());
    std::vector<const TObject*> expanding;
    ExpectSameValues(source.Sheet, copy, u"shtMain", expanding);
    // Bounded by both counts, because the EXPECT above does not stop on a mismatch and an index
    // past the end would follow.
    for (int32_t i = 0; i < source.Sheet.ComponentCount() && i < copy.ComponentCount(); ++i)
      ExpectSameValues(*source.Sheet.Components(i), *copy.Components(i), source.Sheet.Components(i)->Name(), expanding);
    return text;
  }
};

TEST_F(FormWriter, WriteForm_WritesBlocksDottedSubObjectsAndOnlyChangedValues) {
  TSheetWithParts f;
  EXPECT_EQ(WriteForm(f.Sheet),
            u"object shtMain: TSheet\n  object prtOne: TPart\n  end\n  object prtTwo: TPart\n  end\nend\n");

  f.Sheet.FI32 = 5;
  f.Sheet.FCount = 4;  // differs from its default
  f.One->FCount = 3;   // its default
  f.Sheet.FHidden = 9; // not stored
  f.Sheet.Link()->FSize = 2;
  f.Two->FText = u"a";
  f.Two->FColor = clRed;
  f.Two->FOnClick = TNotify(f.Method(u"Pressed"));
  f.One->FBuddy = &f.Sheet;
  // Lines follow the order of publication, not of assignment: Link.Size stands before Count
  // although Count was set first. The parts' blocks come after the root's own lines.
  EXPECT_EQ(WriteForm(f.Sheet),
            uR"(object shtMain: TSheet
  I32 = 5
  Link.Size = 2
  Count = 4
  object prtOne: TPart
    Buddy = shtMain
  end
  object prtTwo: TPart
    Text = "a"
    Color = clRed
    OnClick = Pressed
  end
end
)");
}

// The root, whose class cannot be made by name, is the one place where a sub-object that a new
// object would not hold is still written (nothing can tell); the parts check it (below).
TEST_F(FormWriter, WriteForm_CutsCyclesThroughSubObjectsAsThePropertyTreeDoes) {
  TSheetWithParts f;
  TLink second;
  // Link.Next is the very link being written, so nothing comes out and the block of prtOne stays
  // empty.
  f.One->Link()->FNext = f.One->Link(); // back to itself
  // The path runs from the root's link to second and back to the root's link. That third step is
  // already on the path and is dropped, which leaves Link.Next.Size and Link.Next.Target.
  f.Sheet.Link()->FNext = &second;
  second.FNext = f.Sheet.Link(); // back up the path
  second.FSize = 6;
  second.FTarget = f.Two;
  EXPECT_EQ(WriteForm(f.Sheet),
            uR"(object shtMain: TSheet
  Link.Next.Size = 6
  Link.Next.Target = prtTwo
  object prtOne: TPart
  end
  object prtTwo: TPart
  end
end
)");
}

// One row of values to set on the root and its parts before a round trip.
struct TValuesRow {
  // Becomes part of the test's name, so it must consist of letters, digits or underscores and be
  // unique in its table.
  const char* Name;
  std::function<void(TSheetWithParts&)> Apply;
};

void PrintTo(const TValuesRow& row, std::ostream* os) { *os << row.Name; }

class FormWriterRoundTrip : public FormWriter, public ::testing::WithParamInterface<TValuesRow> {};

TEST_P(FormWriterRoundTrip, WriteReadWrite_GivesTheSameTextAndValues) {
  TSheetWithParts f;
  GetParam().Apply(f);
  RoundTrip(f);
}

// The rows spread values over the root and both parts, so one round trip can try up to three
// values of the same property.
const TValuesRow ValueRows[] = {
    {"Fresh", [](TSheetWithParts&) {}},
    {"Ordinals",
     [](TSheetWithParts& f) {
       f.Sheet.FI8 = -5;
       f.Sheet.FU8 = 200;
       f.Sheet.FI16 = -1234;
       f.Sheet.FU16 = 60000;
       f.Sheet.FI32 = 123456;
       f.Sheet.FU32 = 4000000000u;
       f.Sheet.FI64 = -9000000000;
       f.Sheet.FAnsiChar = 'K';
       f.Sheet.FWideChar = u'\u00e9';
       f.Sheet.FMood = mdGrim;
       f.Sheet.FFlag = true;
       f.Sheet.FFlags = {flA, flD};
       f.One->FFlags = {flA, flB, flC, flD};
       f.One->FMood = mdHappy;
       // A quote and a backslash have a meaning in quoted text, so they must be escaped to come
       // back as themselves.
       f.One->FAnsiChar = '"';
       f.One->FWideChar = u'\\';
       f.Two->FColor = clBlack;
       f.Two->FCount = 0;
       f.Two->FMonth = TMonth{12};
       // The published name starts with a letter beyond ASCII, so the reader has to accept such a
       // letter at the start of a statement.
       f.One->FApples = 5;
     }},
    {"IntegerExtremes",
     [](TSheetWithParts& f) {
       // The lowest values go on the root and the highest on a part. INT64_MIN has no positive
       // counterpart, so a writer that negated it first would overflow.
       f.Sheet.FI8 = INT8_MIN;
       f.Sheet.FI16 = INT16_MIN;
       f.Sheet.FI32 = INT32_MIN;
       f.Sheet.FI64 = INT64_MIN;
       f.One->FI8 = INT8_MAX;
       f.One->FU8 = UINT8_MAX;
       f.One->FI16 = INT16_MAX;
       f.One->FU16 = UINT16_MAX;
       f.One->FI32 = INT32_MAX;
       f.One->FU32 = UINT32_MAX;
       f.One->FI64 = INT64_MAX;
       // Here and in the next lines stand a control character, the code unit 0xffff, a byte above
       // ASCII and a lone surrogate. They must come back as the same code units.
       f.Two->FAnsiChar = '\x01';
       f.Two->FWideChar = u'\xffff';
       f.Sheet.FAnsiChar = static_cast<char>(0xFF);
       f.Sheet.FWideChar = u'\xd800';
     }},
    {"WellKnownTypes",
     [](TSheetWithParts& f) {
       f.Sheet.FColor = clBtnFace;
       f.Sheet.FCursor = crHandPoint;
       f.Sheet.FShortCut = TShortCut(0x4000 | 'S');
       f.Sheet.FResult = TModalResult(2);
       f.One->FColor = TColor(0x123456);
       f.One->FCursor = TCursor(-30);
       f.One->FShortCut = TShortCut(0xFFFF);
       f.One->FResult = TModalResult(-7);
       f.Two->FColor = TColor(static_cast<int32_t>(0x80000063u));
       f.Two->FCursor = TCursor(INT16_MAX);
     }},
    {"Floats",
     [](TSheetWithParts& f) {
       f.Sheet.FSingle = 0.1f;
       // In double this sum is 0.30000000000000004, not 0.3, so a text of 15 digits would lose the
       // difference.
       f.Sheet.FDouble = 0.1 + 0.2;
       f.Sheet.FExtended = 1.0L / 3;
       f.One->FSingle = std::numeric_limits<float>::max();
       f.One->FDouble = std::numeric_limits<double>::lowest();
       f.One->FExtended = std::numeric_limits<long double>::max();
       f.Two->FSingle = -1e20f;
       f.Two->FDouble = 12;
       f.Two->FExtended = -2.5L;
       f.Sheet.Link()->FScale = 1e-300;
     }},
    {"FloatNegativeZeros",
     [](TSheetWithParts& f) {
       // These equal the empty value 0 under ==, yet they have to be written, or the sign would be
       // lost.
       f.Sheet.FSingle = -0.0f;
       f.Sheet.FDouble = -0.0;
       f.Sheet.FExtended = -0.0L;
     }},
    {"FloatSubnormals",
     [](TSheetWithParts& f) {
       f.Sheet.FSingle = std::numeric_limits<float>::denorm_min();
       f.Sheet.FDouble = std::numeric_limits<double>::denorm_min();
       f.Sheet.FExtended = std::numeric_limits<long double>::denorm_min();
       // A third of the smallest normal value falls among the subnormals, which have fewer
       // significant bits.
       f.One->FSingle = -std::numeric_limits<float>::min() / 3;
       f.One->FDouble = std::numeric_limits<double>::min() / 7;
       f.One->FExtended = std::numeric_limits<long double>::min() / 5;
       f.Two->FSingle = std::numeric_limits<float>::min();
       f.Two->FDouble = std::numeric_limits<double>::min();
       f.Two->FExtended = std::numeric_limits<long double>::min();
     }},
    {"Dates",
     [](TSheetWithParts& f) {
       f.Sheet.FStamp = TDateTime{45000.75};
       f.Sheet.FDay = TDate{-693593};
       // About 86399 / 86400 of a day, one second before midnight; the exact double must return,
       // not a rounded time.
       f.Sheet.FTime = TTime{0.999988425925926};
       f.One->FStamp = TDateTime{2958465.99999};
       f.One->FTime = TTime{1.0 / 86400};
     }},
    {"Texts",
     [](TSheetWithParts& f) {
       // Text that looks like syntax: the backslash followed by u0041 must not turn into the
       // letter A, and the two slashes must not start a comment.
       f.Sheet.FText = u"Say \"hi\" \\ back\\\\slash \\u0041 // not a comment";
       // A raw line break would end the quoted text early, so it has to be escaped.
       f.Sheet.FShort = ShortString(u"tab\there\r\nnew line");
       f.Sheet.FWide = WideString{u"\U0001F600 non-BMP \u00e9\u4e2d"};
       f.Sheet.FAnsi = AnsiString{"UTF-8 \xc3\xa9 \xf0\x9f\x98\x80"};
       // Surrogates without a partner or in the wrong order are not valid UTF-16, so a strict
       // conversion to UTF-8 would lose them. The nul is appended as a character because a string
       // built from a literal pointer would end at it.
       f.One->FText = String(u"lone \xd800 high, lone \xdc00 low, reversed \xdc00\xd800, nul ") + u'\0' + u" end";
       f.One->FWide = WideString{u"\x7f\x80\x1f"};
       f.One->FShort = ShortString(u"\"");
       f.Two->FText = u" ";
       f.Two->FAnsi = AnsiString{"\\"};
     }},
    {"Variants",
     [](TSheetWithParts& f) {
       f.Sheet.FValue = Variant::FromInteger(INT32_MIN);
       f.One->FValue = Variant::FromInt64(INT64_MAX);
       f.Two->FValue = Variant::FromDouble(2);
       f.Sheet.Link()->FScale = 3;
     }},
    {"MoreVariants",
     [](TSheetWithParts& f) {
       f.Sheet.FValue = Variant::FromText(u"\"quoted\" \xd800");
       f.One->FValue = Variant::FromBoolean(true);
       f.Two->FValue = Variant::FromDouble(-1e300);
     }},
    {"EvenMoreVariants",
     [](TSheetWithParts& f) {
       f.Sheet.FValue = Variant::FromBoolean(false);
       f.One->FValue = Variant::FromDouble(0.1);
       f.Two->FValue = Variant::FromInt64(-3000000000);
     }},
    {"ReferencesAndEvents",
     [](TSheetWithParts& f) {
       // Refers forward: the root's line is read before the block that makes prtTwo.
       f.Sheet.FBuddy = f.Two;
       f.One->FBuddy = &f.Sheet;
       f.Two->FBuddy = f.Two;
       f.Sheet.Link()->FTarget = f.One;
       f.Sheet.FOnClick = TNotify(f.Method(u"Clicked"));
       f.One->FOnClick = TNotify(f.Method(u"Pressed"));
       f.Two->FOnClick = TNotify(f.Method(u"Clicked"));
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, FormWriterRoundTrip, ::testing::ValuesIn(ValueRows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FormWriter, WriteReadWrite_KeepsRandomFloatsOfEveryFloatTypeExactly) {
  // The fixed seed gives the same sequence in each run, so a failure can be repeated.
  std::mt19937_64 random(20261216);
  TSheetWithParts f;
  for (int i = 0; i < 1000; ++i) {
    const uint64_t bits = random();
    f.Sheet.FSingle = std::bit_cast<float>(static_cast<uint32_t>(bits));
    f.Sheet.FDouble = std::bit_cast<double>(bits);
    long double extended = 0;
    const uint64_t mantissa = bits | (uint64_t{1} << 63); // normal: the integer bit set
    // random() % 0x7FFE + 1 lies in 1 to 0x7FFE, which leaves out 0, used by zeros and subnormals,
    // and 0x7FFF, used by infinities and NaN. The shift is done before the mask, so bit 63 of bits
    // lands in bit 15, the sign.
    const uint16_t exponent = static_cast<uint16_t>(random() % 0x7FFE + 1) | static_cast<uint16_t>(bits >> 48 & 0x8000);
    // Builds the 80-bit x87 layout: eight bytes of mantissa, then two of exponent and sign. This
    // needs a little-endian x86 long double.
    std::memcpy(&extended, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&extended) + 8, &exponent, 2);
    f.Sheet.FExtended = extended;
    // Random bits can form an infinity or a NaN, which the writer refuses, so 1 takes their place.
    if (!std::isfinite(f.Sheet.FSingle)) f.Sheet.FSingle = 1;
    if (!std::isfinite(f.Sheet.FDouble)) f.Sheet.FDouble = 1;
    const String text = WriteForm(f.Sheet);
    TSheet copy;
    ReadForm(copy, text);
    // Comparing bits tells -0.0 from 0.0. The long double is compared by value, since its padding
    // bytes may differ.
    ASSERT_EQ(std::bit_cast<uint32_t>(copy.FSingle), std::bit_cast<uint32_t>(f.Sheet.FSingle)) << ToUtf8(text);
    ASSERT_EQ(std::bit_cast<uint64_t>(copy.FDouble), std::bit_cast<uint64_t>(f.Sheet.FDouble)) << ToUtf8(text);
    ASSERT_EQ(copy.FExtended, f.Sheet.FExtended) << ToUtf8(text);
  }
}

TEST_F(FormWriter, WriteForm_UsesTheReadersDecimalPointWhateverTheSettings) {
  TSheetWithParts f;
  f.Sheet.FDouble = 2.5;
  // FormatSettings is global, so the old value is put back before the check and later tests do not
  // see the comma.
  const TFormatSettings saved = FormatSettings;
  FormatSettings.DecimalSeparator = u',';
  const String text = WriteForm(f.Sheet);
  FormatSettings = saved;
  EXPECT_NE(text.find(u"Double = 2.5\n"), String::npos) << ToUtf8(text);
}

// One value that cannot be written, and the dotted path the error must name.
struct TFaultRow {
  const char* Name;
  std::function<void(TSheetWithParts&)> Apply;
  // The component's name and the property names joined by dots, as in prtTwo.Link.Scale; for a
  // fault in the component itself, its name alone.
  const char16_t* Path;
  const char16_t* Detail;
};

void PrintTo(const TFaultRow& row, std::ostream* os) { *os << row.Name; }

class FormWriterFaults : public FormWriter, public ::testing::WithParamInterface<TFaultRow> {};

TEST_P(FormWriterFaults, WriteForm_RaisesNamingTheDottedPath) {
  TSheetWithParts f;
  f.Sheet.FText = u"written before the fault";
  GetParam().Apply(f);
  try {
    const String text = WriteForm(f.Sheet);
    FAIL() << "wrote " << ToUtf8(text);
  } catch (const EFormWriteError& e) {
    EXPECT_EQ(e.Path(), GetParam().Path);
    // Searching backwards from position 0 can match nowhere but at the start, so this tests how
    // the message begins.
    EXPECT_EQ(e.Message().rfind(u"Property " + String(GetParam().Path) + u": ", 0), 0u) << e.what();
    EXPECT_NE(e.Message().find(GetParam().Detail), String::npos) << e.what();
  }
}

// A second root, for references that lead out of the written one.
TSheet& OtherSheet() {
  static TSheet sheet;
  return sheet;
}

// The rows change an otherwise writable tree. The bits 0x201 are the elements 0 and 9, and 9 has
// no name in TFlag. TMonth{} holds 0, below the range that starts at 1. TMood ends at 2, so 9 has
// no name there either.
const TFaultRow FaultRows[] = {
    {"ForeignComponent",
     [](TSheetWithParts& f) {
       // Looked up first because the other sheet outlives the test: on a repeated run the name
       // would be taken and SetName would raise.
       TComponent* foreign = OtherSheet().FindComponent(u"prtForeign");
       if (!foreign) {
         foreign = NewComponent<TPart>(&OtherSheet());
         foreign->SetName(u"prtForeign");
       }
       f.Two->FBuddy = foreign;
     },
     u"prtTwo.Buddy", u"refers to prtForeign (TPart), which is no component of shtMain"},
    {"ComponentOwnedByAPart",
     [](TSheetWithParts& f) {
       // prtInner belongs to prtOne and not to the root, so the root could not find it by name on
       // reading.
       auto* inner = NewComponent<TPart>(f.One);
       inner->SetName(u"prtInner");
       f.Sheet.Link()->FTarget = inner;
     },
     u"shtMain.Link.Target", u"prtInner"},
    {"ComponentNamedNil",
     [](TSheetWithParts& f) {
       // The reader takes nil in different letter cases, so a reference written as Nil would clear
       // the property.
       f.Two->SetName(u"Nil");
       f.One->FBuddy = f.Two;
     },
     u"prtOne.Buddy", u"reads back as nil"},
    {"UnnamedComponent", [](TSheetWithParts& f) { f.Sheet.FBuddy = NewComponent<TPart>(f.One); }, u"shtMain.Buddy",
     u"TPart"},
    {"HandlerOfAnotherClass",
     [](TSheetWithParts& f) {
       // Here the object is right and the method wrong; the next row turns this round, with a
       // method of the root bound to prtTwo.
       static TStranger stranger(nullptr);
       f.One->FOnClick = TNotify(TMethod{stranger.MethodAddress(u"Elsewhere"), &f.Sheet});
     },
     u"prtOne.OnClick", u"no published method of TSheet"},
    {"HandlerBoundToAnotherObject",
     [](TSheetWithParts& f) { f.One->FOnClick = TNotify(TMethod{f.Sheet.MethodAddress(u"Clicked"), f.Two}); },
     u"prtOne.OnClick", u"bound to another object"},
    {"DateWithoutText", [](TSheetWithParts& f) { f.Two->FStamp = TDateTime{-0.5}; }, u"prtTwo.Stamp", u"-0.5"},
    {"NaN", [](TSheetWithParts& f) { f.Sheet.FDouble = std::numeric_limits<double>::quiet_NaN(); }, u"shtMain.Double",
     u"NaN"},
    {"InfinityInASubObject",
     [](TSheetWithParts& f) { f.Two->Link()->FScale = -std::numeric_limits<double>::infinity(); }, u"prtTwo.Link.Scale",
     u"INF"},
    {"InterfaceVariant", [](TSheetWithParts& f) { f.One->FValue = Variant::FromInterface(nullptr); }, u"prtOne.Value",
     u"Variant of type 0x000D"},
    {"EnumerationOutOfRange", [](TSheetWithParts& f) { f.Two->FMood = static_cast<TMood>(9); }, u"prtTwo.Mood",
     u"the value 9 has no name in TMood"},
    {"SubObjectANewPartDoesNotHold",
     [](TSheetWithParts& f) {
       // Reading makes a new part whose Link.Next is null, so a line such as Link.Next.Size would
       // have no object to set.
       static TLink stray;
       f.Two->Link()->FNext = &stray;
     },
     u"prtTwo.Link.Next", u"holds a TLink that a new TPart does not hold"},
    {"SubrangeValueOutOfRange", [](TSheetWithParts& f) { f.Two->FMonth = TMonth{}; }, u"prtTwo.Month",
     u"the value 0 lies outside the range of TMonth, 1 to 12"},
    {"SetElementWithoutName", [](TSheetWithParts& f) { f.Two->FFlags = TFlags::FromBits(0x201); }, u"prtTwo.Flags",
     u"the set holds 9"},
    {"Interface", [](TSheetWithParts& f) { f.Sheet.FProbe = TIntfPtr<IProbe>(new TProbe); }, u"shtMain.Probe",
     u"interface"},
    {"UnregisteredClass", [](TSheetWithParts& f) { NewComponent<TUnlisted>(&f.Sheet)->SetName(u"prtOdd"); }, u"prtOdd",
     u"TUnlisted is not registered"},
};

INSTANTIATE_TEST_SUITE_P(Values, FormWriterFaults, ::testing::ValuesIn(FaultRows),
                         [](const auto& info) { return std::string(info.param.Name); });

// A variant of a type code the property text or the inspector can give it, and the type code
// it reads back as: its value survives, converted to that code.
struct TVariantRow {
  const char* Name;
  Variant Value;
  // Differs from the type of Value where the text cannot tell the types apart: a Smallint -3 is
  // written like an Integer -3.
  TVarType ReadsAs;
};

void PrintTo(const TVariantRow& row, std::ostream* os) { *os << row.Name; }

class FormWriterVariants : public FormWriter, public ::testing::WithParamInterface<TVariantRow> {};

TEST_P(FormWriterVariants, WriteRead_KeepsTheValueOfEveryVariantType) {
  TSheetWithParts f;
  f.One->FValue = GetParam().Value;
  const String text = WriteForm(f.Sheet);
  TSheet copy;
  ReadForm(copy, text);
  // The cast holds because the reader makes prtOne from the class named in its block, TPart.
  const Variant read = static_cast<TPart*>(copy.FindComponent(u"prtOne"))->FValue;
  EXPECT_EQ(read.VType(), GetParam().ReadsAs) << ToUtf8(text);
  // The original is converted first, so a Byte 255 is compared as the Integer 255 it became.
  EXPECT_TRUE(read == VarAsType(GetParam().Value, GetParam().ReadsAs)) << ToUtf8(text);
  EXPECT_EQ(WriteForm(copy), text);
}

// The size of a whole number picks the type on reading: 3 becomes an Integer even if it was an
// Int64, 4000000000 exceeds 2147483647 and becomes an Int64, and UINT64_MAX exceeds that range and
// stays a UInt64. Single, Currency and Date come back as Double.
const TVariantRow VariantRows[] = {
    {"OleStrFromPropertyText", Variant::FromText(u"typed \"in\"", varOleStr), varUString},
    {"AnsiString", Variant::FromText(u"ansi", varString), varUString},
    {"Null", Variant::Null(), varNull},
    {"Smallint", Variant::FromSmallint(-3), varInteger},
    {"ShortInt", Variant::FromShortInt(-128), varInteger},
    {"Byte", Variant::FromByte(255), varInteger},
    {"Word", Variant::FromWord(65535), varInteger},
    {"LongWordAboveInt32", Variant::FromLongWord(4000000000u), varInt64},
    {"SmallInt64", Variant::FromInt64(3), varInteger},
    {"UInt64Top", Variant::FromUInt64(UINT64_MAX), varUInt64},
    {"Single", Variant::FromSingle(0.1f), varDouble},
    {"Currency", Variant::FromCurrency(12345), varDouble},
    {"Date", Variant::FromDate(45658.5), varDouble},
};

INSTANTIATE_TEST_SUITE_P(Types, FormWriterVariants, ::testing::ValuesIn(VariantRows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FormWriter, WriteForm_RefusesARootWithoutAName) {
  // Without a name the header line would have nothing after the word object, and references to the
  // root could not be written.
  TSheet sheet;
  EXPECT_THROW(WriteForm(sheet), EFormWriteError);
}

TEST_F(FormWriter, WriteProperties_WritesOneInstanceWithPrefixAndLevel) {
  TSheetWithParts f;
  f.Two->Link()->FSize = 4;
  f.Two->Link()->FTarget = f.One;
  f.Two->FOnClick = TNotify(f.Method(u"Clicked"));
  // The second argument is the root in which prtOne and Clicked are looked up. The result holds
  // property lines without a block around them.
  EXPECT_EQ(WriteProperties(*f.Two, f.Sheet), u"OnClick = Clicked\nLink.Size = 4\nLink.Target = prtOne\n");
  // The prefix goes before the property names, level 2 gives four spaces of indent, and prtTwo
  // starts the path used in errors.
  EXPECT_EQ(WriteProperties(*f.Two->Link(), f.Sheet, {u"Link.", 2, u"prtTwo", {}}),
            u"    Link.Size = 4\n    Link.Target = prtOne\n");
  f.Two->Link()->FScale = std::numeric_limits<double>::quiet_NaN();
  try {
    WriteProperties(*f.Two->Link(), f.Sheet, {u"Link.", 0, u"prtTwo", {}});
    FAIL();
  } catch (const EFormWriteError& e) {
    // Made up of the path prtTwo, the prefix Link. and the property name Scale.
    EXPECT_EQ(e.Path(), u"prtTwo.Link.Scale");
  }
}

// A sub-object whose constructor gives a value other than its declared default.
class TMargin : public TPersistent {
  PLATFORM_CLASS(TMargin, TPersistent)
public:
  int32_t FLeft = 8;
};

// A component that starts with values other than the defaults its properties declare or the
// empty ones: a caption, a size declared 42 that starts at 0, a mood, a scale and a margin.
class TNote : public TComponent {
  PLATFORM_CLASS(TNote, TComponent)
public:
  using TComponent::TComponent;
  TMargin* Margin() const noexcept { return FMargin.get(); }
  String FCaption = u"Note";
  int32_t FSize = 0;
  TMood FMood = mdHappy;
  double FScale = 1.5;

private:
  std::unique_ptr<TMargin> FMargin = std::make_unique<TMargin>();
};

// These defaults disagree with the start values: 0 against 8, 42 against 0 and mdCalm against
// mdHappy. If they were made to agree, the next test would lose its cases.
PLATFORM_PUBLISH(TMargin, .Property<&TMargin::FLeft>(u"Left").Default(0))
PLATFORM_PUBLISH(TNote,
  .Property<&TNote::FCaption>(u"Caption")
  .Property<&TNote::FSize>(u"Size").Default(42)
  .Property<&TNote::FMood>(u"Mood").Default(mdCalm)
  .Property<&TNote::FScale>(u"Scale")
  .Property<&TNote::Margin>(u"Margin"))

// Each value set to the declared default or the empty value, where a new TNote holds another.
TEST_F(FormWriter, WriteForm_WritesADefaultThatANewObjectDoesNotHold) {
  // The fixture registers TPart alone, and reading notPart back needs this class too.
  RegisterClass(TNote::StaticClass());
  TNote root(nullptr);
  root.SetName(u"notRoot");
  auto* part = NewComponent<TNote>(&root);
  part->SetName(u"notPart");
  for (TNote* note : {&root, part}) {
    note->FCaption.clear();
    // Equals the declared default, but leaving it out would read back as 0, the size a new TNote
    // starts with.
    note->FSize = 42;
    note->FMood = mdCalm;
    note->FScale = 0;
    note->Margin()->FLeft = 0;
  }
  const String text = WriteForm(root);
  EXPECT_EQ(text,
            uR"(object notRoot: TNote
  Caption = ""
  Size = 42
  Mood = mdCalm
  Scale = 0
  Margin.Left = 0
  object notPart: TNote
    Caption = ""
    Size = 42
    Mood = mdCalm
    Scale = 0
    Margin.Left = 0
  end
end
)");
  TNote copy(nullptr);
  // The copy starts with the caption Note and size 0, so the checks below fail for a value that
  // the text left out.
  ReadForm(copy, text);
  ASSERT_EQ(copy.ComponentCount(), 1);
  std::vector<const TObject*> expanding;
  ExpectSameValues(root, copy, u"notRoot", expanding);
  ExpectSameValues(*part, *copy.Components(0), u"notPart", expanding);
  EXPECT_EQ(WriteForm(copy), text);

  // A value other than its default is written as before, even where a new object holds it.
  TNote fresh(nullptr);
  fresh.SetName(u"notFresh");
  // Size 0 differs from the declared 42 and Left 8 from the declared 0, so both lines appear.
  EXPECT_EQ(WriteForm(fresh),
            u"object notFresh: TNote\n  Caption = \"Note\"\n  Size = 0\n  Mood = mdHappy\n"
            u"  Scale = 1.5\n  Margin.Left = 8\nend\n");
  UnregisterClass(TNote::StaticClass());
}

} // namespace formwritertest
