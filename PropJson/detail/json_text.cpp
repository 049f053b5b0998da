#include "PropJson/detail/json_text.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/objects/component.h"

namespace propjson::detail {

using namespace platform;

std::string JsonString(StringView text) {
  return nlohmann::json(ToUtf8(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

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

std::string JsonOfLiteral(const TFormLiteral& literal, bool isBoolean) {
  switch (literal.Kind) {
  case TFormLiteral::lkInteger:
    return (literal.Negative && literal.Magnitude ? "-" : "") + std::to_string(literal.Magnitude);
  case TFormLiteral::lkFloat:
    return JsonNumber(literal.Source);
  case TFormLiteral::lkText:
    return JsonString(literal.Text);
  case TFormLiteral::lkIdent:
    if (isBoolean) return SameText(literal.Text, u"True") ? "true" : "false";
    return JsonString(literal.Text);
  case TFormLiteral::lkSet: {
    std::string out = "[";
    for (std::size_t i = 0; i < literal.Elements.size(); ++i) out += (i ? ", " : "") + JsonString(literal.Elements[i]);
    return out + "]";
  }
  }
  return "null";
}

std::vector<TFormLiteral> LiteralsOfJson(const TJsonNode& node) {
  switch (node.Kind) {
  case TJsonNode::Null:
    return {Named(TFormLiteral::lkText, u"", u"null"), Integer(false, 0, u"null")};
  case TJsonNode::Boolean:
    return {Named(TFormLiteral::lkIdent, node.Flag ? u"True" : u"False", node.Flag ? u"true" : u"false")};
  case TJsonNode::Integer: {
    const bool negative = node.Int < 0;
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
    std::vector<TFormLiteral> literals{Named(TFormLiteral::lkText, text, QuotedLiteral(text))};
    if (IsValidIdent(text)) literals.push_back(Named(TFormLiteral::lkIdent, text, text));
    return literals;
  }
  case TJsonNode::Array: {
    TFormLiteral literal;
    literal.Kind = TFormLiteral::lkSet;
    for (const TJsonNode& item : node.Items) {
      if (item.Kind != TJsonNode::String) return {};
      String name = FromUtf8(item.Text);
      literal.Source += (literal.Source.empty() ? u"[" : u", ") + name;
      bool known = false;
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
