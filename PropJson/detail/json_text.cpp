/*
 * Converts between form literals and JSON in both directions. For writing, AppendPlainLiteral
 * translates the text of a literal directly and returns false for a shape it does not handle,
 * while AppendJsonOfLiteral works from the parsed literal; both send their strings through
 * AppendJsonString. For reading, LiteralsOfJson gives a list of candidates, since a JSON string or
 * null can stand for more than one literal. The append functions extend the caller's buffer, and
 * those that can refuse leave it as it was.
 */
#include "PropJson/detail/json_text.h"

#include <algorithm>
#include <cctype>

#include "platform/objects/component.h"

namespace propjson::detail {

using namespace platform;

void AppendJsonString(std::string& out, StringView text) {
  static constexpr char Hex[] = "0123456789abcdef";
  // The exact size first (at most six bytes a UTF-16 unit, "\u001f"), then written through
  // a pointer.
  std::size_t size = 2;
  // Each unit is counted by itself, at no less than it will take, because the loop below writes
  // through a raw pointer without checking for room. A change to what is written there must be
  // matched here.
  for (const char16_t c : text)
    size += c >= 0x20 && c < 0x80 ? (c == u'"' || c == u'\\' ? 2 : 1) : c < 0x20 ? 6 : c < 0x800 ? 2 : 3;
  const std::size_t start = out.size();
  out.resize(start + size);
  char* p = out.data() + start;
  *p++ = '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c < 0x80) {
      if (c >= 0x20 && c != u'"' && c != u'\\') {
        *p++ = static_cast<char>(c);
        continue;
      }
      *p++ = '\\';
      switch (c) {
      case u'"':
      case u'\\':
        *p++ = static_cast<char>(c);
        break;
      case u'\b':
        *p++ = 'b';
        break;
      case u'\f':
        *p++ = 'f';
        break;
      case u'\n':
        *p++ = 'n';
        break;
      case u'\r':
        *p++ = 'r';
        break;
      case u'\t':
        *p++ = 't';
        break;
      default:
        *p++ = 'u';
        *p++ = '0';
        *p++ = '0';
        *p++ = Hex[c >> 4];
        *p++ = Hex[c & 0xF];
      }
      continue;
    }
    // UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, as in ToUtf8.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written below as four
      // bytes. The low half is consumed here, or the next round would take it for a lone
      // surrogate.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    // The branches write the leading bytes; the last byte, with the low six bits, is the same for
    // all lengths and follows after them.
    if (c < 0x800) {
      *p++ = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (c >> 12));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (c >> 18));
      *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  *p++ = '"';
  // Cuts off what was counted but not used: a surrogate pair counts 3 + 3 bytes and takes 4, and a
  // line break counts 6 and takes 2.
  out.resize(static_cast<std::size_t>(p - out.data()));
}

std::string JsonString(StringView text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

// Escapes in a single pass, so that the '~' of an inserted "~1" is not escaped again: "a/b~c"
// becomes "a~1b~0c".
String PointerToken(StringView name) {
  String out;
  for (const char16_t c : name) {
    if (c == u'~') out += u"~0";
    else if (c == u'/') out += u"~1";
    else out += c;
  }
  return out;
}

namespace {

// A float's literal as a JSON number: a digit on both sides of the point.
std::string JsonNumber(const String& source) {
  // JSON allows neither a leading plus nor a bare point: "+.5" becomes "0.5", "-.5" becomes "-0.5"
  // with the zero after the sign, "5." becomes "5.0" and "1.e5" becomes "1.0e5". The digits are
  // otherwise kept, so nothing is rounded.
  std::string text = ToUtf8(source);
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
  if (start < text.size() && text[start] == '.') text.insert(start, "0");
  const std::size_t point = text.find('.');
  if (point != std::string::npos &&
      (point + 1 == text.size() || !std::isdigit(static_cast<unsigned char>(text[point + 1]))))
    text.insert(point + 1, "0");
  return text;
}

TFormLiteral Integer(bool negative, uint64_t magnitude, String source) {
  TFormLiteral literal;
  literal.Kind = TFormLiteral::lkInteger;
  literal.Negative = negative;
  literal.Magnitude = magnitude;
  literal.Source = std::move(source);
  return literal;
}

TFormLiteral Named(TFormLiteral::TKind kind, String text, String source) {
  TFormLiteral literal;
  literal.Kind = kind;
  literal.Text = std::move(text);
  literal.Source = std::move(source);
  return literal;
}

} // namespace

void AppendJsonOfLiteral(std::string& out, const TFormLiteral& literal, bool isBoolean) {
  switch (literal.Kind) {
  case TFormLiteral::lkInteger:
    // -0 is a float's (no integer text has it): as JSON's integer -0 it would read back as +0.
    if (literal.Negative && !literal.Magnitude) out += "-0.0";
    else out += (literal.Negative ? "-" : "") + std::to_string(literal.Magnitude);
    return;
  case TFormLiteral::lkFloat:
    out += JsonNumber(literal.Source);
    return;
  case TFormLiteral::lkText:
    AppendJsonString(out, literal.Text);
    return;
  case TFormLiteral::lkIdent:
    // The literal itself does not tell a Boolean from another name, so the caller has to. Without
    // isBoolean, True is written as the string "True"; with it, a name other than True is written
    // as false.
    if (isBoolean) out += SameText(literal.Text, u"True") ? "true" : "false";
    else AppendJsonString(out, literal.Text);
    return;
  case TFormLiteral::lkSet:
    out += '[';
    for (std::size_t i = 0; i < literal.Elements.size(); ++i) {
      if (i) out += ", ";
      AppendJsonString(out, literal.Elements[i]);
    }
    out += ']';
    return;
  }
  out += "null";
}

namespace {

int HexDigit(char16_t c) noexcept {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// A quoted literal as the writers quote texts: '\"', '\\' and '\uXXXX' escapes, nothing else.
bool AppendQuotedLiteral(std::string& out, StringView text) {
  // The caller has seen the opening quote. The length is checked because in a text of one quote
  // the same character would serve as both ends.
  if (text.size() < 2 || text.back() != u'"') return false;
  const StringView inner = text.substr(1, text.size() - 2);
  if (inner.find_first_of(u"\\\"") == StringView::npos) {
    AppendJsonString(out, inner);
    return true;
  }
  // The unescaped text, in a buffer each thread keeps from literal to literal.
  thread_local String plain;
  plain.clear();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    // Copies the run up to the next backslash or quote in one piece; min turns "not found" into
    // the end of the text.
    const std::size_t stop = std::min(inner.find_first_of(u"\\\"", i), inner.size());
    plain.append(inner.substr(i, stop - i));
    if (stop == inner.size()) break;
    // A quote inside must be escaped. The check for the end below catches a text whose closing
    // quote is itself escaped. Nothing has gone to out yet, so a refusal needs no undoing.
    if (inner[stop] == u'"') return false;
    i = stop + 1;
    if (i >= inner.size()) return false;
    const char16_t e = inner[i];
    if (e == u'"' || e == u'\\') {
      plain += e;
    } else if (e == u'u' && i + 4 < inner.size()) {
      int code = 0;
      for (std::size_t k = 1; k <= 4; ++k) {
        const int digit = HexDigit(inner[i + k]);
        if (digit < 0) return false;
        code = code * 16 + digit;
      }
      // Each escape gives one UTF-16 unit, so a surrogate pair written as two escapes comes
      // together in plain and is joined by AppendJsonString. With the loop's own step, adding 4
      // moves past the last hex digit.
      plain += static_cast<char16_t>(code);
      i += 4;
    } else {
      return false;
    }
  }
  AppendJsonString(out, plain);
  return true;
}

// A set as the writers give it, "[a, b]": its names as a JSON array of strings.
bool AppendSetLiteral(std::string& out, StringView text) {
  if (text.size() < 2 || text.back() != u']') return false;
  const StringView inner = text.substr(1, text.size() - 2);
  const std::size_t start = out.size();
  out += '[';
  for (std::size_t from = 0; from < inner.size();) {
    // For "[a, b]" the first name ends at comma 1 and the next starts at 3. The last name has no
    // comma; the huge length this gives is clipped by substr.
    const std::size_t comma = inner.find(u',', from);
    const StringView name = inner.substr(from, comma - from);
    if (!IsValidIdent(name) || (comma != StringView::npos && inner.substr(comma, 2) != u", ")) {
      out.resize(start);
      return false;
    }
    if (from) out += ", ";
    AppendJsonString(out, name);
    from = comma == StringView::npos ? inner.size() : comma + 2;
    // A separator with nothing after it, as in "[a, ]", would end the loop as if the list were
    // complete. The array begun in out is taken back, as for a bad name.
    if (from == inner.size() && comma != StringView::npos) {
      out.resize(start);
      return false;
    }
  }
  out += ']';
  return true;
}

} // namespace

bool AppendPlainLiteral(std::string& out, StringView text, bool isBoolean) {
  if (text.empty()) return false;
  const char16_t first = text.front();
  if (first == u'"') return AppendQuotedLiteral(out, text);
  if (first == u'[') return AppendSetLiteral(out, text);
  if (first != u'-' && (first < u'0' || first > u'9')) {
    if (!IsValidIdent(text)) return false;
    if (isBoolean) out += SameText(text, u"True") ? "true" : "false";
    else AppendJsonString(out, text);
    return true;
  }
  // A number as the writer gives it: an integer without a leading zero, or a float, copied
  // as it is checked with a digit on both sides of the point, as JSON wants it ("1." as
  // "1.0"), through a buffer on the stack for the usual lengths.
  const std::size_t digits = first == u'-' ? 1 : 0;
  if (digits >= text.size() || text[digits] < u'0' || text[digits] > u'9') return false;
  char buffer[64];
  std::string longText;
  char* p = buffer;
  // Each character can take two places, so texts of up to 32 characters fit the stack buffer.
  // longText is not resized after this, which keeps p and begin valid.
  if (2 * text.size() > sizeof buffer) {
    longText.resize(2 * text.size()); // room for a "0" after every character
    p = longText.data();
  }
  char* const begin = p;
  bool isFloat = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    *p++ = static_cast<char>(c);
    if (c >= u'0' && c <= u'9') continue;
    if (c == u'.' || c == u'e' || c == u'E') {
      isFloat = true;
      if (c == u'.' && (i + 1 == text.size() || text[i + 1] < u'0' || text[i + 1] > u'9')) *p++ = '0';
    } else if (c != u'+' && c != u'-') {
      return false;
    }
  }
  // "007" is no JSON number, and "-0" would lose its sign as a JSON integer; both are left to the
  // caller. A single "0" passes, as do "0.5" and "-0.0", which are floats.
  if (!isFloat && ((text[digits] == u'0' && text.size() > digits + 1) || text == u"-0")) return false;
  out.append(begin, static_cast<std::size_t>(p - begin));
  return true;
}

std::vector<TFormLiteral> LiteralsOfJson(const TJsonNode& node, bool textFirst) {
  switch (node.Kind) {
  case TJsonNode::Null:
    return {Named(TFormLiteral::lkText, u"", u"null"), Integer(false, 0, u"null")};
  case TJsonNode::Boolean:
    return {Named(TFormLiteral::lkIdent, node.Flag ? u"True" : u"False", node.Flag ? u"true" : u"false")};
  case TJsonNode::Integer: {
    const bool negative = node.Int < 0;
    // Negating as unsigned also works for the lowest Int64, whose magnitude 9223372036854775808
    // does not fit an int64_t. For -5 the cast gives 2^64 - 5, and 0 minus that wraps to 5.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(node.Int) : static_cast<uint64_t>(node.Int);
    return {Integer(negative, magnitude, FromUtf8(std::to_string(node.Int)))};
  }
  case TJsonNode::Unsigned:
    return {Integer(false, node.UInt, FromUtf8(std::to_string(node.UInt)))};
  case TJsonNode::Float: {
    TFormLiteral literal;
    literal.Kind = TFormLiteral::lkFloat;
    literal.Source = FromUtf8(node.Text);
    return {literal};
  }
  case TJsonNode::String: {
    const String text = FromUtf8(node.Text);
    std::vector<TFormLiteral> literals;
    const bool ident = IsValidIdent(text);
    // A string that is no valid identifier can be a text alone, so it gives one candidate;
    // otherwise textFirst decides which of the two comes first.
    if (ident && !textFirst) literals.push_back(Named(TFormLiteral::lkIdent, text, text));
    literals.push_back(Named(TFormLiteral::lkText, text, QuotedLiteral(text)));
    if (ident && textFirst) literals.push_back(Named(TFormLiteral::lkIdent, text, text));
    return literals;
  }
  case TJsonNode::Array: {
    TFormLiteral literal;
    literal.Kind = TFormLiteral::lkSet;
    for (const TJsonNode& item : node.Items) {
      // One item that is not a string rules out the whole array, and the empty result tells the
      // caller that no literal fits.
      if (item.Kind != TJsonNode::String) return {};
      String name = FromUtf8(item.Text);
      literal.Source += (literal.Source.empty() ? u"[" : u", ") + name;
      bool known = false;
      // A name that SameText finds among the elements is not added again, while Source keeps every
      // name as it was written. An empty array gives a set without elements and the source "[]".
      for (const String& e : literal.Elements) known = known || SameText(e, name);
      if (!known) literal.Elements.push_back(std::move(name));
    }
    literal.Source = literal.Source.empty() ? String(u"[]") : literal.Source + u"]";
    return {literal};
  }
  case TJsonNode::Object:
    break;
  }
  return {};
}

} // namespace propjson::detail
