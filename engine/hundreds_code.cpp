#include "engine/hundreds_code.h"

#include <cmath>

namespace engine {

namespace {

constexpr double Hundred = 100;
constexpr double Sixty = 60;

}  // namespace

double degreesAndMinutes(double decimalDegrees) {
  const double magnitude = std::fabs(decimalDegrees);
  const double whole = std::floor(magnitude);
  const double value = whole * Hundred + (magnitude - whole) * Sixty;
  return decimalDegrees < 0 ? -value : value;
}

double decimalDegrees(double degreesAndMinutes) {
  const double magnitude = std::fabs(degreesAndMinutes);
  const double whole = std::floor(magnitude / Hundred);
  const double degrees = whole + (magnitude - whole * Hundred) / Sixty;
  return degreesAndMinutes < 0 ? -degrees : degrees;
}

double zoneCode(double utcOffsetMinutes) {
  const double minutes = -utcOffsetMinutes;
  const double magnitude = std::fabs(minutes);
  const double value = std::floor(magnitude / Sixty) * Hundred + std::fmod(magnitude, Sixty);
  return minutes < 0 ? -value : value;
}

double zoneHours(double zoneCode) {
  const double magnitude = std::fabs(zoneCode);
  const double hours = std::floor(magnitude / Hundred) + std::fmod(magnitude, Hundred) / Sixty;
  return zoneCode < 0 ? -hours : hours;
}

}  // namespace engine
