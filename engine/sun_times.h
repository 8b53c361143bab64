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

// Updates sun.  Returns false, leaving the four arrays untouched and sunTimesValid 0, when the
// first day lies outside 1 January 1900 .. 31 December 2099 or the latitude beyond 65 degrees;
// true when it ran to its end (sunTimesValid then says whether every time was found).
bool computeSunTimes(double dayNumber, double dayOfYear, double leapYear, double latitude, double longitude,
                     double timeZone, SunTimes& sun);

}  // namespace engine
