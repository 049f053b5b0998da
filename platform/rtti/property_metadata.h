#pragma once
// What an editor shows of a property besides its value: its category, display name and
// description, the range and step of a number, and whether it is read-only or hidden. A
// registration block sets it with builder calls after the property (.Category(u"Layout"),
// .Range(0, 100), ...); a custom property's record carries one too.

#include "platform/text/exception.h"
#include "platform/text/text.h"

namespace platform {

struct TPropertyMetadata {
  String Category;    // empty: none
  String DisplayName; // empty: the property's name
  String Description;
  bool HasRange = false;
  long double Min = 0;   // with HasRange: the smallest value a write may give
  long double Max = 0;   // with HasRange: the largest
  long double Step = 0;  // the step of an editor's arrows; 0: none declared
  bool ReadOnly = false; // editors show the value and do not edit it
  bool Hidden = false;   // editors leave the property out

  // Whether the value lies in the declared range; true without one (and false for a NaN with one).
  [[nodiscard]] bool InRange(long double value) const noexcept { return !HasRange || (value >= Min && value <= Max); }
  // The range as text ("0 to 100"), whole numbers without a fraction; empty without one.
  [[nodiscard]] String RangeText() const;
};

// A write outside a declared range: the message names the property ("Property Watts takes 0 to
// 100, not 150"), Detail is the part after the name.
class EOutOfRange : public EPropertyError {
public:
  EOutOfRange(StringView name, String detail);
  [[nodiscard]] const String& Detail() const noexcept { return FDetail; }

private:
  String FDetail;
};

// Raises EOutOfRange naming the property, the range and the value when the metadata (null:
// none) declares a range that leaves the value out.
void CheckRange(const TPropertyMetadata* metadata, StringView name, long double value);

} // namespace platform
