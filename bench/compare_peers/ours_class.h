#pragma once
// The class the side-by-side measures, as this library declares it: 40 published properties,
// ten each of text, double, enumeration and integer, in that order (Str00 to Int09).

#include <cstdint>
#include <vector>

#include "platform/objects/object.h"
#include "platform/rtti/type_declarations.h"

namespace compare {

enum TShade : uint8_t { shRed, shGreen, shBlue };
PLATFORM_ENUM(TShade, shRed, shGreen, shBlue)

class TCompared : public platform::TPersistent {
  PLATFORM_CLASS(TCompared, platform::TPersistent)
public:
  platform::String FStr00;
  platform::String FStr01;
  platform::String FStr02;
  platform::String FStr03;
  platform::String FStr04;
  platform::String FStr05;
  platform::String FStr06;
  platform::String FStr07;
  platform::String FStr08;
  platform::String FStr09;
  double FDbl00 = 0;
  double FDbl01 = 0;
  double FDbl02 = 0;
  double FDbl03 = 0;
  double FDbl04 = 0;
  double FDbl05 = 0;
  double FDbl06 = 0;
  double FDbl07 = 0;
  double FDbl08 = 0;
  double FDbl09 = 0;
  TShade FEnm00 = shRed;
  TShade FEnm01 = shRed;
  TShade FEnm02 = shRed;
  TShade FEnm03 = shRed;
  TShade FEnm04 = shRed;
  TShade FEnm05 = shRed;
  TShade FEnm06 = shRed;
  TShade FEnm07 = shRed;
  TShade FEnm08 = shRed;
  TShade FEnm09 = shRed;
  int32_t FInt00 = 0;
  int32_t FInt01 = 0;
  int32_t FInt02 = 0;
  int32_t FInt03 = 0;
  int32_t FInt04 = 0;
  int32_t FInt05 = 0;
  int32_t FInt06 = 0;
  int32_t FInt07 = 0;
  int32_t FInt08 = 0;
  int32_t FInt09 = 0;
};

// A record and a class that holds one beside a whole number: a record field reached through the
// tree against an object property of the same type.
struct TSpot {
  int32_t X = 0;
  int32_t Y = 0;
};
PLATFORM_RECORD(TSpot)

class TSpotHost : public platform::TPersistent {
  PLATFORM_CLASS(TSpotHost, platform::TPersistent)
public:
  int32_t FCount = 0;
  TSpot FSpot;
};

// A class that holds a sequence beside a whole number: the tree of one whose sequence holds
// 1 000 000 elements against the tree of one whose sequence is empty.
class TSampleHost : public platform::TPersistent {
  PLATFORM_CLASS(TSampleHost, platform::TPersistent)
public:
  int32_t FRate = 0;
  std::vector<float> FSamples;
};

} // namespace compare
