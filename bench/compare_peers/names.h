#pragma once
// What the side-by-side asks of each library: the operations by name and the properties they
// use. Every benchmark is named "<operation>/<library>", which bench/compare groups by.

namespace compare {

// The 39th of the 40 properties in declaration order, an integer.
inline constexpr const char* LateIntName = "Int08";
// The 2nd of the 40 in declaration order, where a scan in that order stops early.
inline constexpr const char* FrontName = "Str01";
// An enumeration-valued and a double-valued property.
inline constexpr const char* EnumName = "Enm08";
inline constexpr const char* DoubleName = "Dbl08";
// The text written through the double-valued property.
inline constexpr const char* DoubleText = "3.25";

} // namespace compare
