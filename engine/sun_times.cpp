#include "engine/sun_times.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/floor_mod.h"
#include "engine/hundreds_code.h"

namespace engine {

namespace {

constexpr double r = 3.14159265359 / 180;
// Beyond this the hour angle is taken as not reached: the Sun stays on one side of the zenith.
constexpr double FullCircle = 0.999999999999;

struct SunAtEvent {
  double lngHour, t, ra, cosH;  // cosH beyond +-1: the Sun never reaches the zenith that day
};

SunAtEvent sunAtEvent(double n, double longitude, double latitude, double evening, double zenith) {
  const double lngHour = longitude * 24 / 36000;
  const double t = n + (evening * 12 + 6 - lngHour) / 24;
  const double m = 0.9856 * t - 3.289;  // mean anomaly
  double l = m + 1.916 * std::sin(m * r) + 0.02 * std::sin(2 * m * r) + 282.634;  // true longitude
  if (l > 360) l = l - 360;
  double ra = std::fabs(std::atan(0.91746 * std::tan(l * r)) / r);  // right ascension
  l = floorMod(l, 360);
  // Put the right ascension in the same quadrant as the longitude.
  if (l > 90 && l < 180) ra = 180 - ra;
  if (l > 180 && l < 270) ra = ra + 180;
  if (l > 270) ra = 360 - ra;
  ra = ra / 15;
  // 0.39782 (sine of the obliquity) as held in single precision.
  const double sinDec = 0.39781999588012695 * std::sin(l * r);
  const double cosDec = std::sqrt(1 - sinDec * sinDec);
  const double lat = latitude / 100;
  const double cosH = (std::cos(zenith * r) - sinDec * std::sin(lat * r)) / (std::cos(lat * r) * cosDec);
  return {lngHour, t, ra, cosH};
}

}  // namespace

std::optional<double> sunEventTime(double n, double longitude, double latitude, double evening, double zenith,
                                   double timeZone) {
  const auto [lngHour, t, ra, cosH] = sunAtEvent(n, longitude, latitude, evening, zenith);
  if (std::fabs(cosH) > FullCircle || std::fabs(cosH) < 0.0000000001) return std::nullopt;
  double h = std::atan(std::sqrt(1 - cosH * cosH) / cosH) / r;
  if (cosH < 0) h = h + 180;
  if (evening == 0) h = 360 - h;
  h = h * 24 / 360;
  // 0.06571 and 6.622 as held in single precision.
  const double localMeanTime = h + ra - 0.06571000069379807 * t - 6.622000217437744;
  return floorMod(localMeanTime - lngHour - zoneHours(timeZone), 24);
}

std::optional<bool> sunAboveAllDay(double n, double longitude, double latitude, double zenith) {
  const double cosH = sunAtEvent(n, longitude, latitude, 0, zenith).cosH;
  if (cosH > FullCircle) return false;
  if (cosH < -FullCircle) return true;
  return std::nullopt;
}

bool computeSunTimes(double dayNumber, double dayOfYear, double leapYear, double latitude, double longitude,
                     double timeZone, SunTimes& sun) {
  sun.sunTimesValid = 0;
  // The almanac formula holds for the twentieth and twenty-first centuries.
  if (dayNumber < computeDayNumber(1, 1, 1900) || dayNumber > computeDayNumber(31, 12, 2099) ||
      latitude > 6500 || latitude < -6500)
    return false;
  sun.sunTimesValid = 1;
  const double yearLength = 365 + leapYear;
  auto eventTime = [&](double n, double evening, double zenith) {
    const std::optional<double> time = sunEventTime(n, longitude, latitude, evening, zenith, timeZone);
    if (!time) sun.sunTimesValid = 0;
    return time.value_or(0);
  };
  for (int i = 0; i < 3; ++i) {
    double n = dayOfYear + i;
    if (n > yearLength) n = n - yearLength;
    const double dayStart = 24.0 * i;
    sun.sunrise[i] = eventTime(n, 0, SunriseZenith) + dayStart;
    sun.sunset[i] = eventTime(n, 1, SunriseZenith) + dayStart;
    sun.twilightStart[i] = eventTime(n, 0, TwilightZenith) + dayStart;
    sun.twilightEnd[i] = eventTime(n, 1, TwilightZenith) + dayStart;
  }
  return true;
}

}  // namespace engine
