#include "platform/ui/qt_convert.h"

#include <array>
#include <utility>

namespace platform::ui {

QString ToQString(StringView text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

String FromQString(const QString& text) {
  return String(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

namespace {

// The cursor codes and their Qt shapes: the one table of cursor shapes.
constexpr std::array<std::pair<int16_t, Qt::CursorShape>, 21> CursorShapes{{
    {-1, Qt::BlankCursor},        // crNone
    {-2, Qt::ArrowCursor},        // crArrow
    {-3, Qt::CrossCursor},        // crCross
    {-4, Qt::IBeamCursor},        // crIBeam
    {-5, Qt::SizeBDiagCursor},    // crSizeNESW
    {-6, Qt::SizeVerCursor},      // crSizeNS
    {-7, Qt::SizeFDiagCursor},    // crSizeNWSE
    {-8, Qt::SizeHorCursor},      // crSizeWE
    {-9, Qt::UpArrowCursor},      // crUpArrow
    {-11, Qt::WaitCursor},        // crHourGlass
    {-12, Qt::DragMoveCursor},    // crDrag
    {-13, Qt::ForbiddenCursor},   // crNoDrop
    {-14, Qt::SplitHCursor},      // crHSplit
    {-15, Qt::SplitVCursor},      // crVSplit
    {-16, Qt::DragCopyCursor},    // crMultiDrag
    {-17, Qt::WaitCursor},        // crSQLWait
    {-18, Qt::ForbiddenCursor},   // crNo
    {-19, Qt::BusyCursor},        // crAppStart
    {-20, Qt::WhatsThisCursor},   // crHelp
    {-21, Qt::PointingHandCursor},// crHandPoint
    {-22, Qt::SizeAllCursor},     // crSizeAll
}};

} // namespace

std::optional<Qt::CursorShape> CursorShape(TCursor cursor) {
  const auto code = static_cast<int16_t>(cursor);
  if (code == 0) return std::nullopt;
  for (const auto& [c, shape] : CursorShapes)
    if (c == code) return shape;
  return Qt::ArrowCursor;
}

QColor ToQColor(TColor color) {
  const auto value = static_cast<uint32_t>(color);
  if (value & 0xFF000000u) return {};
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF));
}

QColor AlphaColorToQColor(uint32_t color) { return QColor::fromRgba(color); }

} // namespace platform::ui
