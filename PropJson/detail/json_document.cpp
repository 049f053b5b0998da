/*
 * Turns a JSON text into a tree of TJsonNode from the SAX events of nlohmann's parser. ParseJson
 * runs the parser over a TBuilder; its value events wrap what they get in a node, and Add and Open
 * hang that node under the innermost open container. An event that returns false stops the parser.
 * Result then either throws EJsonError with the line and column found or moves the finished tree
 * out, so a builder serves one parse.
 */
#include "PropJson/detail/json_document.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "PropJson/json_error.h"
#include "platform/text/text.h"

namespace propjson::detail {
namespace {

using Json = nlohmann::json;

// Builds the tree from the parser's events, a stack of open containers deep.
class TBuilder {
public:
  explicit TBuilder(std::string_view text) : FText(text) {}

  bool null() { return Add(TJsonNode{}); }
  bool boolean(bool v) {
    TJsonNode n;
    n.Kind = TJsonNode::Boolean;
    n.Flag = v;
    return Add(std::move(n));
  }
  bool number_integer(Json::number_integer_t v) {
    TJsonNode n;
    n.Kind = TJsonNode::Integer;
    n.Int = v;
    return Add(std::move(n));
  }
  bool number_unsigned(Json::number_unsigned_t v) {
    TJsonNode n;
    n.Kind = TJsonNode::Unsigned;
    n.UInt = v;
    return Add(std::move(n));
  }
  // The library's own floating-point value is dropped and its digits are kept, so that a reader
  // can round once, at the type it needs. Integers too large for 64 bits arrive here too.
  bool number_float(Json::number_float_t, const Json::string_t& text) {
    TJsonNode n;
    n.Kind = TJsonNode::Float;
    n.Text = text;
    return Add(std::move(n));
  }
  bool string(Json::string_t& v) {
    TJsonNode n;
    n.Kind = TJsonNode::String;
    n.Text = std::move(v);
    return Add(std::move(n));
  }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(TJsonNode::Object); }
  bool key(Json::string_t& k) {
    FKeys.push_back(std::move(k));
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(TJsonNode::Array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    FError = ErrorAt(position, Reason(e.what()));
    return false;
  }

  TJsonNode Result(bool parsed) {
    // Open stops the parser without a call to parse_error, so FError is still empty here and the
    // place has to be searched for in the text.
    if (!parsed && FError.empty()) FError = ErrorAt(TooDeepAt(), u"nested more than 256 deep");
    if (!parsed) throw EJsonError(FErrorLine, FErrorColumn, FError);
    return std::move(FRoot);
  }

private:
  // A member's value takes the key stored just before it, which keeps Keys and Items of an object
  // the same length. A container is added when it opens, so its own key has left FKeys before the
  // keys of its members come.
  bool Add(TJsonNode node) {
    if (FOpen.empty()) {
      FRoot = std::move(node);
      return true;
    }
    TJsonNode& parent = *FOpen.back();
    if (parent.Kind == TJsonNode::Object) {
      parent.Keys.push_back(std::move(FKeys.back()));
      FKeys.pop_back();
    }
    parent.Items.push_back(std::move(node));
    return true;
  }

  // FOpen points into the Items of the parents. The pointers stay valid because new items go to
  // the innermost open container alone: a parent's vector cannot grow, and move its nodes, before
  // the child is closed. The 256th open container is accepted, the 257th refused.
  bool Open(TJsonNode::TKind kind) {
    if (static_cast<int32_t>(FOpen.size()) >= MaxJsonDepth) return false;
    TJsonNode node;
    node.Kind = kind;
    Add(std::move(node));
    TJsonNode* added = FOpen.empty() ? &FRoot : &FOpen.back()->Items.back();
    FOpen.push_back(added);
    return true;
  }

  bool Close() {
    FOpen.pop_back();
    return true;
  }

  // The library's message without its prefix and its own position.
  static platform::String Reason(const char* what) {
    std::string text = what;
    const std::size_t colon = text.find(": ");
    if (colon != std::string::npos) text.erase(0, colon + 2);
    return platform::FromUtf8(text);
  }

  // The bytes up to and with the bracket that opens one container more than MaxJsonDepth
  // (brackets inside strings do not count).
  std::size_t TooDeepAt() const noexcept {
    int32_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < FText.size(); ++i) {
      const char c = FText[i];
      if (inString) {
        // Steps over the escaped character, so that an escaped quote does not end the string.
        if (c == '\\') ++i;
        else if (c == '"') inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        if (++depth > MaxJsonDepth) return i + 1;
      } else if (c == ']' || c == '}') {
        --depth;
      }
    }
    return FText.size();
  }

  platform::String ErrorAt(std::size_t position, platform::String reason) {
    const std::size_t end = std::min(position, FText.size());
    const std::string_view before = FText.substr(0, end == 0 ? 0 : end - 1);
    FErrorLine = 1 + static_cast<int32_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    FErrorColumn = static_cast<int32_t>(before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1)) + 1;
    return reason;
  }

  std::string_view FText;
  TJsonNode FRoot;
  std::vector<TJsonNode*> FOpen;
  std::vector<std::string> FKeys;
  platform::String FError;
  int32_t FErrorLine = 0;
  int32_t FErrorColumn = 0;
};

} // namespace

TJsonNode ParseJson(std::string_view text) {
  TBuilder builder(text);
  const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
  return builder.Result(parsed);
}

const char16_t* JsonTypeName(const TJsonNode& node) noexcept {
  switch (node.Kind) {
  case TJsonNode::Null:
    return u"null";
  case TJsonNode::Boolean:
    return u"a Boolean";
  case TJsonNode::Integer:
  case TJsonNode::Unsigned:
  case TJsonNode::Float:
    return u"a number";
  case TJsonNode::String:
    return u"a string";
  case TJsonNode::Array:
    return u"an array";
  case TJsonNode::Object:
    return u"an object";
  }
  return u"a value";
}

} // namespace propjson::detail
