#pragma once
// Text at the edge to Qt: platform strings as QString and back, and the message of the
// exception being handled.

#include <QString>

#include "platform/text/text.h"

namespace platform::qt {

// The UTF-16 text as a QString, unchanged.
QString ToQString(StringView AText);
// The QString's UTF-16 text, unchanged.
String FromQString(const QString& AText);

// The message of the exception being handled: an Exception's message, a std::exception's
// what() read as UTF-8, "An unknown error occurred" for anything else. Call it only inside a
// catch block.
QString CurrentErrorText();

} // namespace platform::qt
