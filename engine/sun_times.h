#pragma once
// Sunrise, sunset and nautical twilight at the port for the three days from the first predicted
// day, by the almanac sunrise formula.
#include <optional>

#include "engine/tide_data.h"

namespace engine {

inline constexpr double SunriseZenith = 90.83333333;   // degrees: upper limb with refraction
inline constexpr double TwilightZenith = 102;          // degrees: nautical twilight

// Zone time in hours, [0, 24), of the event on day of year n, or nothing when the Sun does not
// reach that zenith that day.  Longitude and latitude are signed degrees x 100 + minutes (north
// and east positive), timeZone signed hours x 100 + minutes (-530 is five and a half hours).
std::optional<double> sunEventTime(double n, double longitude, double latitude, double evening, double zenith,
                                   double timeZone);

// Whether the Sun stays above (true) or below (false) that zenith all day n, or nothing when it
// crosses it; the morning's position decides.
std::optional<bool> sunAboveAllDay(double n, double longitude, double latitude, double zenith);

// The times of one day at one place, zone hours [0, 24) as sunEventTime gives them to the last
// bit, each absent when the Sun does not reach its zenith that day.
struct SunDay {
  std::optional<double> sunrise, sunset, twilightStart, twilightEnd;
  std::optional<bool> sunUpAllDay;  // with neither sunrise nor sunset: sunAboveAllDay, sunrise zenith
};

// The formula at one place, day after day: what depends on the place alone (the latitude's sine
// and cosine, the zeniths' cosines) is taken once, and the Sun's place once each morning and
// evening for both zeniths, where sunEventTime takes all of it again for every time.
class SunAtPlace {
 public:
  SunAtPlace(double longitude, double latitude, double timeZone);
  SunDay day(double n) const;

 private:
  double lngHour_, sinLat_, cosLat_, cosRiseZenith_, cosTwilightZenith_, zone_;
};

// Whether the screens give sun times for that day and latitude: 1900 to 2099, within 65 degrees.
bool sunTimesHold(double dayNumber, double latitude);

// Updates sun.  Returns false, leaving the four arrays untouched and sunTimesValid 0, when the
// first day lies outside 1 January 1900 .. 31 December 2099 or the latitude beyond 65 degrees;
// true when it ran to its end (sunTimesValid then says whether every time was found).
bool computeSunTimes(double dayNumber, double dayOfYear, double leapYear, double latitude, double longitude,
                     double timeZone, SunTimes& sun);

}  // namespace engine
