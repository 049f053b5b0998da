/*
 * Declares a plain struct of ten strings, ten doubles, ten enumerations and ten ints, all public
 * so that the registration can take member pointers to them.
 */
#pragma once
// The same 40 properties for RTTR (registered in rttr_class.cpp).

#include <string>

namespace compare {

enum class RShade { Red, Green, Blue };

// The strings construct themselves empty. The other fields need their initialisers, or a
// default-initialised local object would hold indeterminate values.
struct RttrCompared {
  std::string Str00;
  std::string Str01;
  std::string Str02;
  std::string Str03;
  std::string Str04;
  std::string Str05;
  std::string Str06;
  std::string Str07;
  std::string Str08;
  std::string Str09;
  double Dbl00 = 0;
  double Dbl01 = 0;
  double Dbl02 = 0;
  double Dbl03 = 0;
  double Dbl04 = 0;
  double Dbl05 = 0;
  double Dbl06 = 0;
  double Dbl07 = 0;
  double Dbl08 = 0;
  double Dbl09 = 0;
  RShade Enm00 = RShade::Red;
  RShade Enm01 = RShade::Red;
  RShade Enm02 = RShade::Red;
  RShade Enm03 = RShade::Red;
  RShade Enm04 = RShade::Red;
  RShade Enm05 = RShade::Red;
  RShade Enm06 = RShade::Red;
  RShade Enm07 = RShade::Red;
  RShade Enm08 = RShade::Red;
  RShade Enm09 = RShade::Red;
  int Int00 = 0;
  int Int01 = 0;
  int Int02 = 0;
  int Int03 = 0;
  int Int04 = 0;
  int Int05 = 0;
  int Int06 = 0;
  int Int07 = 0;
  int Int08 = 0;
  int Int09 = 0;
};

} // namespace compare
