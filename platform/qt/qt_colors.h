#pragma once
// Colours at the edge to Qt: a TColor (red in the low byte, system colours 0x80000000 + n)
// as a QColor.

#include <QColor>
#include <QPalette>

#include "platform/rtti/well_known.h"

namespace platform::qt {

// The colour of an RGB code; an invalid QColor for a code with a high byte (system colours,
// clNone, clDefault).
QColor RgbColor(TColor AColor);
// The colour as it looks: an RGB code as it is, a system colour as the palette's colour for
// it (the window colour for one the palette has no role for); an invalid QColor for clNone,
// clDefault and codes that name nothing.
QColor ShownColor(TColor AColor, const QPalette& APalette);

} // namespace platform::qt
