#pragma once
// GoogleTest prints platform::String (std::u16string) as UTF-8 text. Every test source gets
// this header first (see tests/CMakeLists.txt), so the printer is the same in every file.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/text/text.h"

namespace testing::internal {

template <>
class UniversalPrinter<std::u16string> {
public:
  static void Print(const std::u16string& text, std::ostream* os) { *os << "u\"" << platform::ToUtf8(text) << '"'; }
};

} // namespace testing::internal
