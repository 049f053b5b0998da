/*
 * Formats each error's message at construction and keeps its position or pointer as a field.
 */
#include "PropJson/json_error.h"

#include "platform/text/numbers.h"

namespace propjson {

using platform::IntToStr;
using platform::String;

EJsonError::EJsonError(int32_t ALine, int32_t AColumn, platform::StringView ADetail)
    : Exception(u"Line " + IntToStr(ALine) + u", column " + IntToStr(AColumn) + u": " + String(ADetail)), FLine(ALine),
      FColumn(AColumn) {}

// The base is built before FPointer, so the message reads APointer before it is moved.
EJsonError::EJsonError(String APointer, platform::StringView ADetail)
    : Exception((APointer.empty() ? String(u"The document") : APointer) + u": " + String(ADetail)),
      FPointer(std::move(APointer)) {}

} // namespace propjson
