// Fuzz target: the platform's text conversions. The first byte picks the conversion, the next
// bytes the format settings, the rest is the text (fuzz_input.h) and, read as raw bits, a value.
// Oracles: nothing but the conversion's own error escapes; a text that parses renders to a
// text that parses to the same value; every value that renders reads back to itself; the
// raising and the non-raising parser agree.

#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "fuzz_input.h"
#include "platform/text/date_time_text.h"
#include "platform/text/exception.h"
#include "platform/text/float_text.h"
#include "platform/text/format_settings.h"
#include "platform/text/numbers.h"
#include "platform/values/colors.h"
#include "platform/values/cursors.h"
#include "platform/values/menu_service.h"
#include "platform/values/variant.h"
#include "platform/values/variant_conversions.h"

namespace {

using namespace platform;
using fuzzing::Check;
using fuzzing::Fail;

// Runs F; its value, or nothing when it raised E. Any other exception is a fault.
template <class E, class F>
auto Attempt(F&& f, std::string_view what, const String& text) -> std::optional<decltype(f())> {
  // E is tried first, so only an exception of another type reaches the second handler and is
  // reported. With E as the base Exception, every platform error counts as a plain refusal, and
  // the caller has to judge the empty result itself.
  try {
    return f();
  } catch (const E&) {
    return std::nullopt;
  } catch (const std::exception& e) {
    Fail(std::string(what) + " raised another exception: " + e.what(), text);
  }
}

// The bytes as a value of T, zero-padded.
template <class T>
T Bits(std::string_view bytes) {
  // Bytes beyond the size of T are ignored and missing ones stay zero, so an empty input gives 0.
  // On a little-endian machine the single byte 01 read as int32_t gives 1. T must be trivially
  // copyable.
  T value{};
  std::memcpy(&value, bytes.data(), std::min(sizeof(T), bytes.size()));
  return value;
}

// The sign test tells 0 from -0, which compare equal. A NaN equals nothing, itself included, so
// callers must sort out non-finite values first.
bool SameFloat(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

// Back, as the untyped renderer means it: narrowed to the narrowest float type that holds Value.
long double NarrowedLike(long double back, long double value) {
  // Float is tried before double because every float value is also a double; in the other order
  // nothing would be narrowed to float. For the float nearest 0.1, the text "0.1" reads back as a
  // more precise number, and the cast to float returns it to the value that was rendered.
  if (static_cast<long double>(static_cast<float>(value)) == value) return static_cast<float>(back);
  if (static_cast<long double>(static_cast<double>(value)) == value) return static_cast<double>(back);
  return back;
}

// Settings that the conversions take: separators and patterns, valid and refused.
constexpr std::array<char16_t, 8> DecimalSeparators = {u'.', u',', u':', u'/', u' ', u'5', u'e', 0x066B};
constexpr std::array<char16_t, 8> DateSeparators = {u'-', u'/', u'.', u' ', u':', u',', u'5', 0x00A0};
constexpr std::array<char16_t, 4> TimeSeparators = {u':', u'.', u',', u'-'};
const std::array<String, 8> DateFormats = {u"yyyy-mm-dd", u"d/m/yyyy",   u"mm/dd/yyyy", u"dd.mm.yyyy",
                                           u"yyyymmdd",   u"yyyy/m/d d", u"d m yyyy",   u"yyyy"};
const std::array<String, 4> TimeFormats = {u"hh:nn:ss", u"h:n:s", u"hhnnss", u"s:n:h"};

// Spreads two bytes over the tables: the low three bits of a pick the decimal separator, the next
// three the date pattern, the top two the time pattern; b gives the date separator from its low
// three bits and the time separator from the next two. For example a = 0x4A picks entries 2, 1 and
// 1: u':', "d/m/yyyy" and "h:n:s". The masks rely on table sizes of 8 and 4, so change both
// together.
TFormatSettings SettingsFrom(uint8_t a, uint8_t b) {
  TFormatSettings s;
  s.DecimalSeparator = DecimalSeparators[a & 7];
  s.ShortDateFormat = DateFormats[(a >> 3) & 7];
  s.LongTimeFormat = TimeFormats[(a >> 6) & 3];
  s.DateSeparator = DateSeparators[b & 7];
  s.TimeSeparator = TimeSeparators[(b >> 3) & 3];
  return s;
}

void Integers(const String& text, std::string_view raw) {
  const std::optional<int32_t> parsed = Attempt<EConvertError>([&] { return StrToInt(text); }, "StrToInt", text);
  // A marker value: if the parser fails, it must still be here, which shows that a failed call
  // leaves its output alone.
  int32_t tried = 12345;
  Check(TryStrToInt(text, tried) == parsed.has_value(), "TryStrToInt disagrees with StrToInt", text);
  if (parsed) {
    Check(tried == *parsed, "TryStrToInt gives another value", text);
    Check(StrToInt(IntToStr(*parsed)) == *parsed, "integer text does not read back", text);
  } else {
    Check(tried == 12345, "TryStrToInt changed the value on failure", text);
  }
  // The raw bits reach every int32_t, including the lowest, whose magnitude has no positive
  // counterpart. The parser is called without Attempt, so a raise here escapes the target and
  // stops the run as a failure.
  const int32_t value = Bits<int32_t>(raw);
  Check(StrToInt(IntToStr(value)) == value, "IntToStr does not read back", IntToStr(value));
}

// A raw value of the float type from the bytes; long double encodings without the integer bit
// (which no arithmetic makes) are normalised by an addition of zero.
long double FloatFromBits(TFloatType type, std::string_view raw) {
  switch (type) {
  case ftSingle:
    return Bits<float>(raw);
  case ftDouble:
    return Bits<double>(raw);
  default: {
    long double v = 0;
    // Ten bytes are the value part of the extended format; the rest of v is padding and stays as
    // initialised.
    std::memcpy(&v, raw.data(), std::min<std::size_t>(10, raw.size()));
    return v + 0.0L;
  }
  }
}

// Tests both directions under the same settings: text to value to text to value, then raw value to
// text to value. With typed set, the float type goes to parser and renderer alike; otherwise type
// only decides how the raw bytes are read.
void Floats(const String& text, std::string_view raw, TFloatType type, bool typed, const TFormatSettings& s) {
  const auto parse = [&](const String& t) { return typed ? StrToFloat(t, type, s) : StrToFloat(t, s); };
  const std::optional<long double> parsed = Attempt<EConvertError>([&] { return parse(text); }, "StrToFloat", text);
  long double tried = 7;
  const bool ok = typed ? TryStrToFloat(text, tried, type, s) : TryStrToFloat(text, tried, s);
  // This check comes before any use of tried: once both parsers agree on success, tried holds a
  // parsed value and can be compared below.
  Check(ok == parsed.has_value(), "TryStrToFloat disagrees with StrToFloat", text);
  if (parsed) {
    Check(std::isfinite(*parsed), "StrToFloat gave a value that is no finite number", text);
    Check(SameFloat(tried, *parsed), "TryStrToFloat gives another value", text);
    const String rendered = typed ? FloatToStr(*parsed, type, s) : FloatToStr(*parsed, s);
    const std::optional<long double> back =
        Attempt<EConvertError>([&] { return parse(rendered); }, "StrToFloat", rendered);
    // The typed text must give the exact value back, sign of zero included. The untyped text names
    // no type, so its result is first narrowed to the type that the value fits.
    Check(back && SameFloat(typed ? *back : NarrowedLike(*back, *parsed), *parsed),
          "a parsed float renders to a text that reads another value", text + u" -> " + rendered);
  }
  const long double value = FloatFromBits(type, raw);
  // Rendering may refuse, for instance because of the settings, and then there is nothing to
  // compare. Infinities and NaN are rendered to see that no other exception escapes, but are not
  // read back.
  const std::optional<String> rendered = Attempt<EConvertError>(
      [&] { return typed ? FloatToStr(value, type, s) : FloatToStr(value, s); }, "FloatToStr", text);
  if (!rendered || !std::isfinite(value)) return;
  // The untyped parser reads up to the double range only; a larger long double has its text
  // at ftExtended.
  if (!typed && std::fabs(value) > std::numeric_limits<double>::max()) return;
  const std::optional<long double> back =
      Attempt<EConvertError>([&] { return parse(*rendered); }, "StrToFloat", *rendered);
  Check(back && SameFloat(typed ? *back : NarrowedLike(*back, value), value), "a rendered float does not read back",
        *rendered);
}

void Dates(const String& text, std::string_view raw, uint8_t which, const TFormatSettings& s) {
  using Parser = TDateTime (*)(StringView, const TFormatSettings&);
  using Renderer = String (*)(TDateTime, const TFormatSettings&);
  // The two tables are paired by index: 0 is date and time, 1 the date alone, 2 the time alone. An
  // entry added to one needs its partner at the same place in the other, and the modulus below
  // must follow.
  static constexpr std::array<Parser, 3> parsers = {&StrToDateTime, &StrToDate, &StrToTime};
  static constexpr std::array<Renderer, 3> renderers = {&DateTimeToStr, &DateToStr, &TimeToStr};
  const Parser parse = parsers[which % 3];
  const Renderer render = renderers[which % 3];
  const std::optional<TDateTime> parsed = Attempt<EConvertError>([&] { return parse(text, s); }, "date parser", text);
  if (parsed) {
    Check(std::isfinite(parsed->Value), "a date text parsed to no finite number", text);
    const std::optional<String> rendered =
        Attempt<EConvertError>([&] { return render(*parsed, s); }, "date renderer", text);
    Check(rendered.has_value(), "a parsed date has no text", text);
    const std::optional<TDateTime> back =
        Attempt<EConvertError>([&] { return parse(*rendered, s); }, "date parser", *rendered);
    // Compared by number, so a date of -0 that reads back as 0 passes here, unlike in the float
    // checks.
    Check(back && back->Value == parsed->Value, "a parsed date renders to a text that reads another value",
          text + u" -> " + *rendered);
  }
  const double value = Bits<double>(raw);
  const std::optional<String> rendered =
      Attempt<EConvertError>([&] { return render(TDateTime{value}, s); }, "date renderer", text);
  if (!rendered) return;
  // What the text can keep of the value: a date text holds the whole days, a time text the
  // fraction without its sign. For -1.25 the date reads back as -1, the time as 0.25 and the
  // combined text as -1.25.
  double expected = value;
  if (which % 3 == 1) expected = std::trunc(value);
  if (which % 3 == 2) expected = std::fabs(value - std::trunc(value));
  const std::optional<TDateTime> back =
      Attempt<EConvertError>([&] { return parse(*rendered, s); }, "date parser", *rendered);
  // The comparison is exact, so a renderer has to raise EConvertError for a value whose text would
  // lose precision. The same goes for NaN, which equals nothing and would fail here if it had a
  // text.
  Check(back && back->Value == expected, "a rendered date does not read back", *rendered);
}

void Colors(const String& text, std::string_view raw) {
  // Colours are compared as values and not as texts, so two spellings of one colour are no fault.
  // Only the first parse may refuse; the text that ColorToString makes must be readable, and a
  // raise from the second parse ends the run.
  if (const auto parsed = Attempt<EConvertError>([&] { return StringToColor(text); }, "StringToColor", text))
    Check(StringToColor(ColorToString(*parsed)) == *parsed, "a parsed colour renders to another colour", text);
  const TColor value{Bits<int32_t>(raw)};
  const String rendered = ColorToString(value);
  // Any 32-bit value is tried here, not just named colours. Attempt turns a refusal into an empty
  // result, so the check below reports it with the rendered text.
  const auto back = Attempt<EConvertError>([&] { return StringToColor(rendered); }, "StringToColor", rendered);
  Check(back && *back == value, "a colour text does not read back", rendered);
}

void Cursors(const String& text, std::string_view raw) {
  if (const auto parsed = Attempt<EConvertError>([&] { return StringToCursor(text); }, "StringToCursor", text))
    Check(StringToCursor(CursorToString(*parsed)) == *parsed, "a parsed cursor renders to another cursor", text);
  // Sixteen raw bits cover the range from -32768 to 32767, so numbers without a cursor name need a
  // readable text too.
  const TCursor value{Bits<int16_t>(raw)};
  const String rendered = CursorToString(value);
  const auto back = Attempt<EConvertError>([&] { return StringToCursor(rendered); }, "StringToCursor", rendered);
  Check(back && *back == value, "a cursor text does not read back", rendered);
}

void ShortCuts(const String& text, std::string_view raw) {
  // Created on the first call and kept for all later inputs, so the service must not carry state
  // from one conversion to the next.
  static const TIntfPtr<IMenuService> service = CreateDefaultMenuService();
  // Catches the base Exception because this parser has no error of its own to allow: the check
  // that follows turns any raise into a reported failure.
  const auto parsed = Attempt<Exception>([&] { return service->TextToShortCut(text); }, "TextToShortCut", text);
  Check(parsed.has_value(), "TextToShortCut raised", text);
  // An empty shortcut is the answer to a text that names none, so there is nothing to render.
  if (*parsed != TShortCut{}) {
    const String rendered = service->ShortCutToText(*parsed);
    Check(!rendered.empty(), "a shortcut read from text has no text", text);
    Check(service->TextToShortCut(rendered) == *parsed, "a parsed shortcut renders to another shortcut",
          text + u" -> " + rendered);
  }
  const TShortCut value{Bits<uint16_t>(raw)};
  const String rendered = service->ShortCutToText(value);
  // Not every 16-bit value has to have a text; an empty one is accepted, but a text that is given
  // must lead back to the same value.
  if (!rendered.empty())
    Check(service->TextToShortCut(rendered) == value, "a shortcut text does not read back", rendered);
}

// The selector picks by position, so reordering or inserting entries changes which type an already
// saved input tests.
constexpr std::array<TVarType, 16> VarTypes = {
    varEmpty,  varNull,    varSmallint, varInteger, varSingle, varDouble,   varCurrency, varDate,
    varOleStr, varBoolean, varShortInt, varByte,    varWord,   varLongWord, varInt64,    varUString};

// A variant of a plain type with the bytes as its payload.
Variant VariantFromBits(TVarType type, std::string_view raw) {
  // The empty, null and text types take nothing from the bytes and fall to the default; for the
  // text types, Variants does its work on the parsed text instead.
  switch (type) {
  case varSmallint:
    return Variant::FromSmallint(Bits<int16_t>(raw));
  case varInteger:
    return Variant::FromInteger(Bits<int32_t>(raw));
  case varSingle:
    return Variant::FromSingle(Bits<float>(raw));
  case varDouble:
    return Variant::FromDouble(Bits<double>(raw));
  case varCurrency:
    return Variant::FromCurrency(Bits<int64_t>(raw));
  case varDate:
    return Variant::FromDate(Bits<double>(raw));
  case varBoolean:
    // Only the lowest bit counts, so byte 3 gives true and byte 2 gives false.
    return Variant::FromBoolean(Bits<uint8_t>(raw) & 1);
  case varShortInt:
    return Variant::FromShortInt(Bits<int8_t>(raw));
  case varByte:
    return Variant::FromByte(Bits<uint8_t>(raw));
  case varWord:
    return Variant::FromWord(Bits<uint16_t>(raw));
  case varLongWord:
    return Variant::FromLongWord(Bits<uint32_t>(raw));
  case varInt64:
    return Variant::FromInt64(Bits<int64_t>(raw));
  default:
    return Variant();
  }
}

bool NonFinite(const Variant& v) {
  // The type code is tested before Raw, so the payload is read only as the type it was stored as:
  // float for varSingle, double for varDouble and varDate.
  return (v.VType() == varSingle && !std::isfinite(v.Raw<float>())) ||
         ((v.VType() == varDouble || v.VType() == varDate) && !std::isfinite(v.Raw<double>()));
}

// Equal variants; a date of -0 is the same day as 0 (its text cannot tell them apart).
bool SameValue(const Variant& a, const Variant& b) {
  if (a.VType() == varDate && b.VType() == varDate) return a.Raw<double>() == b.Raw<double>();
  return a == b;
}

void Variants(const String& text, std::string_view raw, uint8_t which) {
  const TVarType type = VarTypes[which % VarTypes.size()];
  // Goes from text to the chosen type, to text and back. A refusal of the input text is fine, but
  // once a value exists its text must convert to the same type again.
  const auto parsed =
      Attempt<EVariantError>([&] { return VarAsType(Variant::FromText(text), type); }, "VarAsType", text);
  if (parsed && type != varNull) {
    Check(parsed->VType() == type, "VarAsType gave another type code", text);
    const auto rendered = Attempt<EVariantError>([&] { return VarToWStr(*parsed); }, "VarToWStr", text);
    Check(rendered.has_value(), "a variant read from text has no text", text);
    const auto back =
        Attempt<EVariantError>([&] { return VarAsType(Variant::FromText(*rendered), type); }, "VarAsType", *rendered);
    Check(back && *back == *parsed, "a variant read from text renders to a text that reads another value",
          text + u" -> " + *rendered);
  }
  const Variant value = VariantFromBits(type, raw);
  const auto rendered = Attempt<EVariantError>([&] { return VarToWStr(value); }, "VarToWStr", text);
  // Three cases end here: a value that refuses to become text, a NaN or infinity, and an empty
  // variant.
  if (!rendered || NonFinite(value) || value.VType() == varEmpty) return;
  const auto back = Attempt<EVariantError>([&] { return VarAsType(Variant::FromText(*rendered), value.VType()); },
                                           "VarAsType", *rendered);
  Check(back && SameValue(*back, value), "a variant's text does not read back", *rendered);
}

void Texts(const String& text) {
  const String upper = AnsiUpperCase(text);
  // Holds only while upper-casing maps unit by unit; a mapping that grows, such as one letter into
  // two, would fail here.
  Check(upper.size() == text.size(), "AnsiUpperCase changed the length", text);
  Check(SameText(text, upper), "a text differs from its upper case", text);
  Check(AnsiUpperCase(upper) == upper, "AnsiUpperCase is not idempotent", text);
  bool lone = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A high surrogate followed by a low one is a pair, and the extra step skips its second half
    // so that it is not taken for a lone one. D83D DE00 is a pair, while D83D before u'A', or DE00
    // by itself, sets the flag.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
    else if (c >= 0xD800 && c <= 0xDFFF) lone = true;
  }
  // A lone surrogate has no UTF-8 form, so its text cannot come back unchanged. Since U+FFFD is
  // one unit as well, the length still has to match: D83D u'A' becomes FFFD u'A', two units both
  // times.
  const String back = FromUtf8(ToUtf8(text));
  if (!lone) Check(back == text, "UTF-8 does not round-trip", text);
  else Check(back.size() == text.size(), "a lone surrogate did not become one U+FFFD", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Three bytes are the selector and the two settings bytes. An input of exactly three still runs,
  // with an empty text and raw values of zero.
  if (size < 3) return 0;
  const uint8_t selector = data[0];
  const TFormatSettings settings = SettingsFrom(data[1], data[2]);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  const String text = fuzzing::Utf16FromBytes(rest);
  // The low three bits pick the conversion and the higher bits pick a variation inside it, so one
  // byte steers both.
  switch (selector % 8) {
  case 0:
    Integers(text, rest);
    break;
  case 1:
    // Bits 5 and 6 both zero mean the untyped functions. Selector 0x09 gives float type 1 untyped,
    // while 0x29 gives type 2 typed: 0x29 >> 3 is 5, and 5 % 3 is 2.
    Floats(text, rest, static_cast<TFloatType>((selector >> 3) % 3), (selector >> 5) % 4 != 0, settings);
    break;
  case 2:
    Dates(text, rest, selector >> 3, settings);
    break;
  case 3:
    Colors(text, rest);
    break;
  case 4:
    Cursors(text, rest);
    break;
  case 5:
    ShortCuts(text, rest);
    break;
  case 6:
    Variants(text, rest, selector >> 3);
    break;
  default:
    Texts(text);
    break;
  }
  return 0;
}
