/*
 * Translates cursor codes and alpha colour values into the types Qt widgets take. Cursors go
 * through CursorShape first, so codes that share a shape, such as crSize and crSizeAll, get the
 * same Qt cursor.
 */
#include "platform/ui/qt_convert.h"

#include "platform/values/cursors.h"

namespace platform::ui {

std::optional<Qt::CursorShape> ToQtCursorShape(TCursor cursor) {
  switch (CursorShape(cursor)) {
  case TCursorShape::Default:
    return std::nullopt;
  case TCursorShape::Blank:
    return Qt::BlankCursor;
  case TCursorShape::Arrow:
    return Qt::ArrowCursor;
  case TCursorShape::UpArrow:
    return Qt::UpArrowCursor;
  case TCursorShape::Cross:
    return Qt::CrossCursor;
  case TCursorShape::IBeam:
    return Qt::IBeamCursor;
  case TCursorShape::SizeAll:
    return Qt::SizeAllCursor;
  // Qt names the diagonals by their slant: BDiag runs like "/", which is north-east to south-west,
  // and FDiag runs like "\".
  case TCursorShape::SizeNESW:
    return Qt::SizeBDiagCursor;
  case TCursorShape::SizeNS:
    return Qt::SizeVerCursor;
  case TCursorShape::SizeNWSE:
    return Qt::SizeFDiagCursor;
  case TCursorShape::SizeWE:
    return Qt::SizeHorCursor;
  case TCursorShape::Wait:
    return Qt::WaitCursor;
  case TCursorShape::Busy:
    return Qt::BusyCursor;
  case TCursorShape::DragMove:
    return Qt::DragMoveCursor;
  case TCursorShape::DragCopy:
    return Qt::DragCopyCursor;
  case TCursorShape::Forbidden:
    return Qt::ForbiddenCursor;
  case TCursorShape::SplitH:
    return Qt::SplitHCursor;
  case TCursorShape::SplitV:
    return Qt::SplitVCursor;
  case TCursorShape::WhatsThis:
    return Qt::WhatsThisCursor;
  case TCursorShape::PointingHand:
    return Qt::PointingHandCursor;
  }
  // With no default label above, a compiler that checks enum switches can report a shape that has
  // no case.
  return std::nullopt;
}

// fromRgba keeps the top byte as alpha, which QColor's plain QRgb constructor ignores: 0x80FF0000
// stays a half-transparent red.
QColor AlphaColorToQColor(uint32_t color) { return QColor::fromRgba(color); }

} // namespace platform::ui
