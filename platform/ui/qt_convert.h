#pragma once
// Conversions between the platform's values and Qt's: text, cursor shapes and colours.

#include <cstdint>
#include <optional>

#include <QColor>
#include <QString>
#include <Qt>

#include "platform/rtti/well_known.h"
#include "platform/text/text.h"

namespace platform::ui {

QString ToQString(StringView text);
String FromQString(const QString& text);

// The Qt shape that platform::CursorShape gives a cursor code; none for crDefault and for
// codes without a name, which leave the shape to the parent widget.
std::optional<Qt::CursorShape> ToQtCursorShape(TCursor cursor);

// The colour of a TColor (red in the low byte); an invalid QColor for system colours
// (0x80000000 + n) and other codes with a high byte, which leave the platform's default.
QColor ToQColor(TColor color);
// The colour of an alpha colour value (0xAARRGGBB).
QColor AlphaColorToQColor(uint32_t color);

} // namespace platform::ui
