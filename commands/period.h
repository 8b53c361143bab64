#pragma once
// The period a command covers, from what the user typed.
#include <optional>
#include <string>

#include "forecast/forecast.h"

namespace commands {

// The earliest and latest years a period may touch: the astronomy is good far beyond, but a
// year outside these is a typing error rather than a wish.
inline constexpr int FirstYear = 1700;
inline constexpr int LastYear = 2399;

// A calendar date YYYY-MM-DD.  CommandError naming the option for anything else.
forecast::CivilDate parseDate(const std::string& text, const std::string& option);

// The number of days from `from`: --days N, or through --to DATE (inclusive), or `fallback`.
// CommandError when it is not 1 .. the most days a forecast covers, or runs past LastYear.
int periodDays(const forecast::CivilDate& from, std::optional<int> days, std::optional<std::string> to,
               int fallback);

// A latitude and longitude "LAT,LON" in signed decimal degrees.
struct Position {
  double latitude = 0, longitude = 0;
};
Position parsePosition(const std::string& text);

// Great-circle distance in kilometres.
double distanceKm(const Position& a, const Position& b);

}  // namespace commands
