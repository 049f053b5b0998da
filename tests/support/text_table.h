#pragma once
// The table of texts written to properties, shared by the text-form tests: a row names a
// property, the text written to it and what it reads afterwards, or that the write is
// refused. A test declares its own suite over TextWriteRow and runs each row with
// ExpectTextWrite on a fresh world of its own fixture.

#include <gtest/gtest.h>

#include <ostream>

#include "PropList/property.h"
#include "PropList/property_exception.h"
#include "support/string_printer.h"

namespace texttest {

// A text written to a property: what it reads afterwards, or nullptr when the write is
// refused with EPropertyException and the text stays as it was.
struct TextWriteRow {
  const char* Label;
  const char16_t* Path;
  const char16_t* Input;
  const char16_t* Expected;
};

// Prints a row as its label.
inline std::ostream& operator<<(std::ostream& os, const TextWriteRow& row) { return os << row.Label; }

// Writes the row's text to the property at its path in a new World and checks the outcome.
template <class World>
void ExpectTextWrite(const TextWriteRow& row) {
  World world;
  proplist::TProperty& p = world.At(row.Path);
  const platform::String before = p.GetStringValue();
  if (row.Expected) {
    p.SetStringValue(row.Input);
    EXPECT_EQ(p.GetStringValue(), platform::String(row.Expected));
  } else {
    EXPECT_THROW(p.SetStringValue(row.Input), proplist::EPropertyException);
    EXPECT_EQ(p.GetStringValue(), before);
  }
}

} // namespace texttest
