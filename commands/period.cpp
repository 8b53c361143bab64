#include "commands/period.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "commands/command_error.h"
#include "engine/calendar.h"
#include "forecast/make_forecast.h"
#include "forecast/time_format.h"

namespace commands {

namespace {

constexpr double EarthRadiusKm = 6371.0;
constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;

bool parseNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  return !text.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(value);
}

}  // namespace

forecast::CivilDate parseDate(const std::string& text, const std::string& option) {
  const auto date = engine::parseIsoDate(text);
  if (!date) throw CommandError(option + " needs a date YYYY-MM-DD, not \"" + text + "\"");
  const forecast::CivilDate d{date->year, date->month, date->day};
  if (d.year < FirstYear || d.year > LastYear)
    throw CommandError(option + " " + text + " is outside the years " + std::to_string(FirstYear) + " to " +
                       std::to_string(LastYear));
  return d;
}

int periodDays(const forecast::CivilDate& from, std::optional<int> days, std::optional<std::string> to, int fallback) {
  long n = fallback;
  if (days) n = *days;
  if (to) {
    const forecast::CivilDate end = parseDate(*to, "--to");
    if (forecast::before(end, from)) throw CommandError("--to " + *to + " is before the first day");
    n = forecast::daysBetween(from, end) + 1;
  }
  if (n < 1 || n > forecast::MaxDays)
    throw CommandError("the period must be 1 to " + std::to_string(forecast::MaxDays) + " days (100 years), not " +
                       std::to_string(n));
  if (forecast::addDays(from, static_cast<int>(n - 1)).year > LastYear)
    throw CommandError("the period runs past the year " + std::to_string(LastYear));
  return static_cast<int>(n);
}

Position parsePosition(const std::string& text) {
  const auto comma = text.find(',');
  Position p;
  if (comma == std::string::npos || !parseNumber(text.substr(0, comma), p.latitude) ||
      !parseNumber(text.substr(comma + 1), p.longitude) || std::fabs(p.latitude) > 90 || std::fabs(p.longitude) > 180)
    throw CommandError("--near needs LAT,LON in decimal degrees (north and east positive), not \"" + text + "\"");
  return p;
}

double distanceKm(const Position& a, const Position& b) {
  const double la = a.latitude * DegreesToRadians, lb = b.latitude * DegreesToRadians;
  const double dLat = lb - la, dLon = (b.longitude - a.longitude) * DegreesToRadians;
  const double h = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(la) * std::cos(lb) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2 * EarthRadiusKm * std::asin(std::sqrt(std::min(1.0, h)));
}

}  // namespace commands
