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
  const double d = dayNumber;
  ArgumentTable a{};
  a[1] = 13.1763964736 * d + 261.635;     // s, mean longitude of the Moon
  a[2] = 0.985647359343 * d + 217.266;    // h, mean longitude of the Sun
  a[0] = a[2] - a[1];                     // lunar-day argument less the hour angle
  a[3] = 0.111403526352 * d + 57.6743;    // p, lunar perigee
  a[4] = -0.05295365914 * d + 290.338;    // N, Moon's ascending node
  a[5] = 0.00004707734 * d + 248.546;     // p1, solar perigee
  a[6] = 90;                              // constant phase unit
  return a;
}

double moonAge(const ArgumentTable& arguments) {
  const double elongation = floorMod(arguments[1] - arguments[2], 360);
  return std::trunc(elongation * 29.530589 / 360 + 1);
}

}  // namespace engine
