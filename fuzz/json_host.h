#pragma once
// The JSON fuzz target's host: the every-kind host (support/kinds_host.h) with records and
// containers besides: a record held by value, a record of records behind a getter and a
// setter that refuses one name, a sequence of numbers, a sequence of records and a map.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/kinds_host.h"

namespace jsonfuzz {

struct Point {
  double X = 0;
  int32_t Y = 0;
};
PLATFORM_RECORD(Point)

struct Style {
  platform::String Name = u"plain";
  texttest::TAlign Side = texttest::alNone;
  Point Offset{1, 2};
};
PLATFORM_RECORD(Style)

class TJsonHost : public texttest::TTextHost {
  PLATFORM_CLASS(TJsonHost, texttest::TTextHost)
public:
  using TTextHost::TTextHost;

  [[nodiscard]] Style GetStyle() const { return FStyle; }
  // Refuses the name "refused", so that a read can fail half-way through a record.
  void SetStyle(const Style& value);

  Point FOrigin{0.5, -3};
  Style FStyle;
  std::vector<double> FWeights{1.5, 0, -2};
  std::vector<Point> FPoints{{1, 1}};
  std::map<std::string, int32_t> FStats{{"health", 0}, {"mana", 5}};
};

// The every-kind world around a TJsonHost.
[[nodiscard]] std::unique_ptr<texttest::TTextWorld> NewWorld();

} // namespace jsonfuzz
