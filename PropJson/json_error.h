#pragma once
// The one exception ReadJson and WriteJson raise.

#include <cstdint>

#include "platform/text/exception.h"
#include "platform/text/text.h"

namespace propjson {

// A JSON text that is no JSON (with the line and column), or a value that the property at a
// JSON pointer cannot take or give (with the pointer and the reason).
class EJsonError : public platform::Exception {
public:
  // A syntax error at a line and column, both counted from 1 (columns in bytes).
  EJsonError(int32_t ALine, int32_t AColumn, platform::StringView ADetail);
  // A refused value at a JSON pointer ("" for the whole document).
  EJsonError(platform::String APointer, platform::StringView ADetail);

  // The line of a syntax error, 0 for any other error.
  [[nodiscard]] int32_t Line() const noexcept { return FLine; }
  // The column of a syntax error, 0 for any other error.
  [[nodiscard]] int32_t Column() const noexcept { return FColumn; }
  // The JSON pointer of the refused value; empty for a syntax error or the whole document.
  [[nodiscard]] const platform::String& Pointer() const noexcept { return FPointer; }

private:
  int32_t FLine = 0;
  int32_t FColumn = 0;
  platform::String FPointer;
};

} // namespace propjson
