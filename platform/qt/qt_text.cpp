/*
 * Converts text to and from QString, and words the current exception by rethrowing it and sorting
 * it by type.
 */
#include "platform/qt/qt_text.h"

#include <exception>

#include "platform/text/exception.h"

namespace platform::qt {

QString ToQString(StringView AText) { return QString::fromUtf16(AText.data(), static_cast<qsizetype>(AText.size())); }

String FromQString(const QString& AText) { return AText.toStdU16String(); }

QString CurrentErrorText() {
  try {
    // Rethrows the exception being handled; with none, this calls std::terminate.
    throw;
  } catch (const Exception& e) {
    return ToQString(e.Message());
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("An unknown error occurred");
  }
}

} // namespace platform::qt
