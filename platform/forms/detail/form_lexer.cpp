#include "platform/forms/detail/form_lexer.h"

#include <charconv>
#include <string>

#include "platform/forms/form_reader.h"
#include "platform/text/float_text.h"

namespace platform::detail {
namespace {

bool IsLetter(char16_t c) { return c == u'_' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

int HexValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return c - u'a' + 10;
}

class TLexer {
public:
  explicit TLexer(StringView text) : FText(text) {}

  std::vector<TFormToken> Run() {
    std::vector<TFormToken> tokens;
    while (FPos < FText.size()) {
      const char16_t c = FText[FPos];
      if (c == u' ' || c == u'\t' || c == u'\r') {
        ++FPos;
      } else if (c == u'\n') {
        tokens.push_back(Token(TFormTokenKind::NewLine));
        ++FPos;
        ++FLine;
      } else if (c == u'/' && Peek(1) == u'/') {
        while (FPos < FText.size() && FText[FPos] != u'\n') ++FPos;
      } else if (IsLetter(c)) {
        tokens.push_back(Identifier());
      } else if (IsDigit(c) || (c == u'-' && IsDigit(Peek(1)))) {
        tokens.push_back(Number());
      } else if (c == u'"') {
        tokens.push_back(Quoted());
      } else if (String(u"=:.,[]").find(c) != String::npos) {
        TFormToken t = Token(TFormTokenKind::Symbol);
        t.Text = String(1, c);
        tokens.push_back(std::move(t));
        ++FPos;
      } else {
        throw EFormError(FLine, u"Unexpected character '" + String(1, c) + u"'");
      }
    }
    tokens.push_back(Token(TFormTokenKind::End));
    return tokens;
  }

private:
  char16_t Peek(std::size_t ahead) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : u'\0'; }

  TFormToken Token(TFormTokenKind kind) const {
    TFormToken t;
    t.Kind = kind;
    t.Line = FLine;
    return t;
  }

  TFormToken Identifier() {
    TFormToken t = Token(TFormTokenKind::Ident);
    const std::size_t start = FPos;
    while (FPos < FText.size() && (IsLetter(FText[FPos]) || IsDigit(FText[FPos]))) ++FPos;
    t.Text = String(FText.substr(start, FPos - start));
    return t;
  }

  TFormToken Number() {
    const std::size_t start = FPos;
    if (FText[FPos] == u'-') ++FPos;
    const bool hex = FText[FPos] == u'0' && (Peek(1) == u'x' || Peek(1) == u'X');
    bool isFloat = false;
    if (hex) {
      FPos += 2;
      while (FPos < FText.size() && IsHexDigit(FText[FPos])) ++FPos;
    } else {
      while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
      if (Peek(0) == u'.' && IsDigit(Peek(1))) {
        isFloat = true;
        ++FPos;
        while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
      }
      if (Peek(0) == u'e' || Peek(0) == u'E') {
        const std::size_t digits = (Peek(1) == u'+' || Peek(1) == u'-') ? 2 : 1;
        if (IsDigit(Peek(digits))) {
          isFloat = true;
          FPos += digits;
          while (FPos < FText.size() && IsDigit(FText[FPos])) ++FPos;
        }
      }
    }
    if (FPos < FText.size() && (IsLetter(FText[FPos]) || IsDigit(FText[FPos])))
      throw EFormError(FLine, u"Malformed number '" + String(FText.substr(start, FPos - start + 1)) + u"'");
    const String source(FText.substr(start, FPos - start));
    const std::string ascii = ToUtf8(source);
    TFormToken t = Token(isFloat ? TFormTokenKind::Float : TFormTokenKind::Integer);
    t.Text = source;
    const char* first = ascii.data();
    const char* last = ascii.data() + ascii.size();
    std::from_chars_result r{};
    if (isFloat) {
      // The platform's parser, so that the description reads every number the text rules do.
      static const TFormatSettings numbers{};
      if (!TryStrToFloat(source, t.Float, ftExtended, numbers)) r.ec = std::errc::result_out_of_range;
      r.ptr = last;
    } else if (hex) {
      const bool negative = *first == '-';
      uint64_t magnitude = 0;
      r = std::from_chars(first + (negative ? 3 : 2), last, magnitude, 16);
      if (r.ec == std::errc() && r.ptr == last && magnitude > static_cast<uint64_t>(INT64_MAX)) r.ec = std::errc::result_out_of_range;
      t.Integer = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    } else {
      r = std::from_chars(first, last, t.Integer);
    }
    if (r.ec != std::errc() || r.ptr != last) throw EFormError(FLine, u"Number out of range or malformed: " + source);
    return t;
  }

  TFormToken Quoted() {
    TFormToken t = Token(TFormTokenKind::Text);
    ++FPos;
    for (;;) {
      if (FPos >= FText.size() || FText[FPos] == u'\n') throw EFormError(FLine, u"Unterminated string");
      const char16_t c = FText[FPos++];
      if (c == u'"') break;
      if (c != u'\\') {
        t.Text += c;
        continue;
      }
      const char16_t e = FPos < FText.size() ? FText[FPos++] : u'\0';
      switch (e) {
      case u'"': t.Text += u'"'; break;
      case u'\\': t.Text += u'\\'; break;
      case u'n': t.Text += u'\n'; break;
      case u'r': t.Text += u'\r'; break;
      case u't': t.Text += u'\t'; break;
      case u'u': {
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i) {
          if (!IsHexDigit(Peek(0))) throw EFormError(FLine, u"\\u must be followed by four hexadecimal digits");
          unit = static_cast<char16_t>(unit * 16 + HexValue(FText[FPos++]));
        }
        t.Text += unit;
        break;
      }
      default:
        throw EFormError(FLine, u"Unknown escape \\" + String(e ? 1 : 0, e));
      }
    }
    return t;
  }

  StringView FText;
  std::size_t FPos = 0;
  int32_t FLine = 1;
};

} // namespace

std::vector<TFormToken> TokenizeForm(StringView text) { return TLexer(text).Run(); }

} // namespace platform::detail
