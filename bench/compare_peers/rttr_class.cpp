/*
 * Gives RTTR the string names of the three RShade values and of the forty fields of RttrCompared,
 * so that they can be found, read and set by name at run time. The macro's block runs from a
 * static object's constructor during static initialisation, before main, so nothing calls it by
 * hand.
 */
#include "rttr_class.h"

#include <rttr/registration>

// Each property is bound by a pointer to a public data member, so RTTR reads and writes the field
// itself with no getter or setter between. The string is what a look-up matches: renaming a field
// and its member pointer but not the string still compiles and keeps the old name. The
// enumeration's names let RTTR turn RShade::Green into "Green" and back.
RTTR_REGISTRATION {
  using namespace compare;
  rttr::registration::enumeration<RShade>("RShade")(
      rttr::value("Red", RShade::Red), rttr::value("Green", RShade::Green), rttr::value("Blue", RShade::Blue));
  rttr::registration::class_<RttrCompared>("RttrCompared")
      .property("Str00", &RttrCompared::Str00)
      .property("Str01", &RttrCompared::Str01)
      .property("Str02", &RttrCompared::Str02)
      .property("Str03", &RttrCompared::Str03)
      .property("Str04", &RttrCompared::Str04)
      .property("Str05", &RttrCompared::Str05)
      .property("Str06", &RttrCompared::Str06)
      .property("Str07", &RttrCompared::Str07)
      .property("Str08", &RttrCompared::Str08)
      .property("Str09", &RttrCompared::Str09)
      .property("Dbl00", &RttrCompared::Dbl00)
      .property("Dbl01", &RttrCompared::Dbl01)
      .property("Dbl02", &RttrCompared::Dbl02)
      .property("Dbl03", &RttrCompared::Dbl03)
      .property("Dbl04", &RttrCompared::Dbl04)
      .property("Dbl05", &RttrCompared::Dbl05)
      .property("Dbl06", &RttrCompared::Dbl06)
      .property("Dbl07", &RttrCompared::Dbl07)
      .property("Dbl08", &RttrCompared::Dbl08)
      .property("Dbl09", &RttrCompared::Dbl09)
      .property("Enm00", &RttrCompared::Enm00)
      .property("Enm01", &RttrCompared::Enm01)
      .property("Enm02", &RttrCompared::Enm02)
      .property("Enm03", &RttrCompared::Enm03)
      .property("Enm04", &RttrCompared::Enm04)
      .property("Enm05", &RttrCompared::Enm05)
      .property("Enm06", &RttrCompared::Enm06)
      .property("Enm07", &RttrCompared::Enm07)
      .property("Enm08", &RttrCompared::Enm08)
      .property("Enm09", &RttrCompared::Enm09)
      .property("Int00", &RttrCompared::Int00)
      .property("Int01", &RttrCompared::Int01)
      .property("Int02", &RttrCompared::Int02)
      .property("Int03", &RttrCompared::Int03)
      .property("Int04", &RttrCompared::Int04)
      .property("Int05", &RttrCompared::Int05)
      .property("Int06", &RttrCompared::Int06)
      .property("Int07", &RttrCompared::Int07)
      .property("Int08", &RttrCompared::Int08)
      .property("Int09", &RttrCompared::Int09);
}
