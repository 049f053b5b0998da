#pragma once
// A parsed JSON text that keeps what the reader needs and a generic tree loses: the text of
// every float as written, and the order and repetition of keys. Internal to ReadJson.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace propjson::detail {

struct TJsonNode {
  enum TKind : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object } Kind = Null;
  bool Flag = false;             // Boolean
  int64_t Int = 0;               // Integer
  uint64_t UInt = 0;             // Unsigned
  std::string Text;              // Float: as written; String: the text
  std::vector<TJsonNode> Items;  // Array: the items; Object: the members' values, in the order written
  std::vector<std::string> Keys; // Object: the members' keys, one per item
};

// Nesting deeper than this is refused, so that no stack grows with the input.
inline constexpr int32_t MaxJsonDepth = 256;

// The document of a JSON text; raises EJsonError with the line and column of a syntax error,
// or of nesting deeper than MaxJsonDepth.
[[nodiscard]] TJsonNode ParseJson(std::string_view text);

// The JSON type of a node, for messages ("a string").
[[nodiscard]] const char16_t* JsonTypeName(const TJsonNode& node) noexcept;

} // namespace propjson::detail
