#include "engine/astronomy.h"

#include <cmath>

#include "engine/floor_mod.h"

namespace engine {

double quadrantArcTangent(double y, double x) {
  if (x > 0 && y > 0) return std::atan(y / x);
  if (x < 0 && y > 0) return std::atan(y / x) + Pi;
  if (x > 0 && y < 0) return std::atan(y / x);
  if (x < 0 && y < 0) return std::atan(y / x) - Pi;
  if (x == 0 && y < 0) return -Pi / 2;
  if (x < 0 && y == 0) return Pi;
  if (x == 0 && y > 0) return Pi / 2;
  return 0;  // the origin, and y = 0 with x > 0
}

ArgumentTable computeAstronomicalArguments(double dayNumber) {
  using A = AstronomicalArgument;
  const double d = dayNumber;
  ArgumentTable a{};
  a[A::MoonLongitude] = 13.1763964736 * d + 261.635;
  a[A::SunLongitude] = 0.985647359343 * d + 217.266;
  a[A::LunarTime] = a[A::SunLongitude] - a[A::MoonLongitude];
  a[A::LunarPerigee] = 0.111403526352 * d + 57.6743;
  a[A::LunarNode] = -0.05295365914 * d + 290.338;
  a[A::SolarPerigee] = 0.00004707734 * d + 248.546;
  a[A::PhaseUnit] = 90;
  return a;
}

double moonAge(const ArgumentTable& arguments) {
  const double elongation =
      floorMod(arguments[AstronomicalArgument::MoonLongitude] - arguments[AstronomicalArgument::SunLongitude], 360);
  return std::trunc(elongation * 29.530589 / 360 + 1);
}

}  // namespace engine
