#pragma once
// Conversions between the platform's values and Qt's: cursor shapes and alpha colours; text
// and TColor come from the Qt edge the inspector widget shares (platform/qt).

#include <cstdint>
#include <optional>

#include <QColor>
#include <QString>
#include <Qt>

#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_text.h"
#include "platform/rtti/well_known.h"

namespace platform::ui {

using qt::CurrentErrorText;
using qt::FromQString;
using qt::RgbColor;
using qt::ToQString;

// The Qt shape that platform::CursorShape gives a cursor code; none for crDefault and for
// codes without a name, which leave the shape to the parent widget.
std::optional<Qt::CursorShape> ToQtCursorShape(TCursor cursor);

// The colour of an alpha colour value (0xAARRGGBB).
QColor AlphaColorToQColor(uint32_t color);

} // namespace platform::ui
