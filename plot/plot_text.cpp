#include "plot/plot_text.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace plot {

namespace {

constexpr const char* WeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

std::chrono::sys_days sysDays(const forecast::CivilDate& d) {
  return std::chrono::year_month_day{std::chrono::year{d.year}, std::chrono::month{static_cast<unsigned>(d.month)},
                                     std::chrono::day{static_cast<unsigned>(d.day)}};
}

std::string degreesMinutes(double value, char positive, char negative) {
  const long minutes = std::lround(std::fabs(value) * 60);
  char text[48];
  std::snprintf(text, sizeof text, "%ld\u00b0%02ld'%c", minutes / 60, minutes % 60, value < 0 ? negative : positive);
  return text;
}

}  // namespace

double inUnit(double metres, forecast::Units units) {
  return units == forecast::Units::Feet ? metres / MetresPerFoot : metres;
}

std::string unitName(forecast::Units units) { return units == forecast::Units::Feet ? "ft" : "m"; }

std::string heightText(double metres, forecast::Units units) {
  char text[32];
  if (units == forecast::Units::Feet)
    std::snprintf(text, sizeof text, "%.1f ft", inUnit(metres, units));
  else
    std::snprintf(text, sizeof text, "%.2f m", metres);
  return text;
}

forecast::ClockTime minuteTime(forecast::UtcSeconds t, const forecast::Forecast& f) {
  // Rounded first, so that 05:59:40 shows as 06:00 also across a date or an offset change.
  const forecast::UtcSeconds rounded = (t + 30) - (((t + 30) % 60) + 60) % 60;
  return forecast::clockTime(rounded, f.port, f.request.clock);
}

std::string hourMinuteText(const forecast::ClockTime& t) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  return text;
}

std::string isoDateText(const forecast::CivilDate& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::string dayText(const forecast::CivilDate& d, bool withYear) {
  std::string text = std::string(WeekdayNames[weekdayOf(d)]) + " " + std::to_string(d.day) + " " +
                     std::string(MonthNames[d.month - 1]).substr(0, 3);
  if (withYear) text += " " + std::to_string(d.year);
  return text;
}

std::string monthText(int year, int month) { return std::string(MonthNames[month - 1]) + " " + std::to_string(year); }

std::string offsetText(int offsetMinutes) {
  if (offsetMinutes == 0) return "UTC";
  const int m = std::abs(offsetMinutes);
  char text[16];
  std::snprintf(text, sizeof text, "UTC%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', m / 60, m % 60);
  return text;
}

std::string clockText(const forecast::Forecast& f) {
  switch (f.request.clock) {
    case forecast::Clock::Utc:
      return "UTC";
    case forecast::Clock::Local:
      return "civil time (" + f.port.timezone + ")";
    case forecast::Clock::Zone:
      break;
  }
  return "zone time " + offsetText(f.port.zoneMinutesEast);
}

std::string positionText(double latitude, double longitude) {
  return degreesMinutes(latitude, 'N', 'S') + " " + degreesMinutes(longitude, 'E', 'W');
}

std::string methodText(forecast::Method m) { return m == forecast::Method::Faithful ? "faithful" : "precise"; }

std::string datumText(const forecast::PortInfo& port) {
  return port.datum.empty() ? "chart datum" : "chart datum " + port.datum;
}

int weekdayOf(const forecast::CivilDate& d) {
  return static_cast<int>(std::chrono::weekday{sysDays(d)}.c_encoding());
}

forecast::CivilDate nextDay(const forecast::CivilDate& d) {
  const std::chrono::year_month_day next{sysDays(d) + std::chrono::days{1}};
  return {static_cast<int>(next.year()), static_cast<int>(static_cast<unsigned>(next.month())),
          static_cast<int>(static_cast<unsigned>(next.day()))};
}

int daysInMonth(int year, int month) {
  const std::chrono::year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                              std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

}  // namespace plot
