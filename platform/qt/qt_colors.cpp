/*
 * Turns a TColor into a QColor in two stages: the code is tried as plain RGB, and failing that, a
 * system colour is looked up in a table of palette roles. An invalid QColor tells the second stage
 * that the first did not apply.
 */
#include "platform/qt/qt_colors.h"

#include <cstdint>

#include "platform/values/colors.h"

namespace platform::qt {
namespace {

// The palette role that shows a system colour.
struct TSystemRole {
  TColor Color;
  QPalette::ColorRole Role;
};

constexpr TSystemRole SystemRoles[] = {
    {clWindow, QPalette::Base},
    {clMenuText, QPalette::Text},
    {clWindowText, QPalette::Text},
    {clCaptionText, QPalette::HighlightedText},
    {clHighlightText, QPalette::HighlightedText},
    {clHighlight, QPalette::Highlight},
    {clBtnShadow, QPalette::Dark},
    {clGrayText, QPalette::PlaceholderText},
    {clBtnText, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Light},
    {clInfoText, QPalette::ToolTipText},
    {clInfoBk, QPalette::ToolTipBase},
    {clBtnFace, QPalette::Button},
};

bool IsSystemColor(TColor AColor) noexcept {
  // Compares all but the low byte, which holds the system colour's number: 0x80000005 passes,
  // 0x80000105 does not.
  return (static_cast<uint32_t>(AColor) & 0xFFFFFF00u) == static_cast<uint32_t>(SystemColor(0));
}

} // namespace

QColor RgbColor(TColor AColor) {
  const auto code = static_cast<uint32_t>(AColor);
  if (code & 0xFF000000u) return {};
  // For example, 0x00FF8000 gives red 0, green 128 and blue 255.
  return QColor(static_cast<int>(code & 0xFF), static_cast<int>((code >> 8) & 0xFF),
                static_cast<int>((code >> 16) & 0xFF));
}

QColor ShownColor(TColor AColor, const QPalette& APalette) {
  if (const QColor rgb = RgbColor(AColor); rgb.isValid()) return rgb;
  if (!IsSystemColor(AColor)) return {};
  for (const TSystemRole& entry : SystemRoles)
    if (entry.Color == AColor) return APalette.color(entry.Role);
  // Reached by system colours that the table does not list.
  return APalette.color(QPalette::Window);
}

} // namespace platform::qt
