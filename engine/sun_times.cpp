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

// The Sun at the approximate time of a morning's or an evening's event.
struct SunPlace {
  double t, ra, sinDec, cosDec;
};

SunPlace sunPlace(double n, double lngHour, double evening) {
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
  return {t, ra, sinDec, cosDec};
}

// What the formula takes from the place and the zenith alone.
struct Sight {
  double lngHour, sinLat, cosLat, cosZenith;
};

Sight sight(double longitude, double latitude, double zenith) {
  const double lat = latitude / 100;
  return {longitude * 24 / 36000, std::sin(lat * r), std::cos(lat * r), std::cos(zenith * r)};
}

// Beyond +-1 the Sun never reaches the zenith that day.
double cosHourAngle(const SunPlace& sun, const Sight& s) {
  return (s.cosZenith - sun.sinDec * s.sinLat) / (s.cosLat * sun.cosDec);
}

std::optional<double> eventTime(const SunPlace& sun, double cosH, const Sight& s, double evening, double zone) {
  if (std::fabs(cosH) > FullCircle || std::fabs(cosH) < 0.0000000001) return std::nullopt;
  double h = std::atan(std::sqrt(1 - cosH * cosH) / cosH) / r;
  if (cosH < 0) h = h + 180;
  if (evening == 0) h = 360 - h;
  h = h * 24 / 360;
  // 0.06571 and 6.622 as held in single precision.
  const double localMeanTime = h + sun.ra - 0.06571000069379807 * sun.t - 6.622000217437744;
  return floorMod(localMeanTime - s.lngHour - zone, 24);
}

std::optional<bool> aboveAllDay(double cosH) {
  if (cosH > FullCircle) return false;
  if (cosH < -FullCircle) return true;
  return std::nullopt;
}

}  // namespace

std::optional<double> sunEventTime(double n, double longitude, double latitude, double evening, double zenith,
                                   double timeZone) {
  const Sight s = sight(longitude, latitude, zenith);
  const SunPlace sun = sunPlace(n, s.lngHour, evening);
  return eventTime(sun, cosHourAngle(sun, s), s, evening, zoneHours(timeZone));
}

std::optional<bool> sunAboveAllDay(double n, double longitude, double latitude, double zenith) {
  const Sight s = sight(longitude, latitude, zenith);
  return aboveAllDay(cosHourAngle(sunPlace(n, s.lngHour, 0), s));
}

SunAtPlace::SunAtPlace(double longitude, double latitude, double timeZone) : zone_(zoneHours(timeZone)) {
  const Sight rise = sight(longitude, latitude, SunriseZenith);
  lngHour_ = rise.lngHour;
  sinLat_ = rise.sinLat;
  cosLat_ = rise.cosLat;
  cosRiseZenith_ = rise.cosZenith;
  cosTwilightZenith_ = sight(longitude, latitude, TwilightZenith).cosZenith;
}

SunDay SunAtPlace::day(double n) const {
  const Sight rise{lngHour_, sinLat_, cosLat_, cosRiseZenith_}, twilight{lngHour_, sinLat_, cosLat_, cosTwilightZenith_};
  const SunPlace morning = sunPlace(n, lngHour_, 0), evening = sunPlace(n, lngHour_, 1);
  const double cosRise = cosHourAngle(morning, rise);
  SunDay d;
  d.sunrise = eventTime(morning, cosRise, rise, 0, zone_);
  d.sunset = eventTime(evening, cosHourAngle(evening, rise), rise, 1, zone_);
  d.twilightStart = eventTime(morning, cosHourAngle(morning, twilight), twilight, 0, zone_);
  d.twilightEnd = eventTime(evening, cosHourAngle(evening, twilight), twilight, 1, zone_);
  if (!d.sunrise && !d.sunset) d.sunUpAllDay = aboveAllDay(cosRise);
  return d;
}

bool sunTimesHold(double dayNumber, double latitude) {
  // The almanac formula holds for the twentieth and twenty-first centuries.
  return dayNumber >= computeDayNumber(1, 1, 1900) && dayNumber <= computeDayNumber(31, 12, 2099) &&
         latitude <= 6500 && latitude >= -6500;
}

bool computeSunTimes(double dayNumber, double dayOfYear, double leapYear, double latitude, double longitude,
                     double timeZone, SunTimes& sun) {
  sun.sunTimesValid = 0;
  if (!sunTimesHold(dayNumber, latitude)) return false;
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
