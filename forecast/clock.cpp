#include "forecast/clock.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include <date/date.h>

#include "zones/civil_zones.h"

namespace forecast {

namespace {

using Seconds = std::chrono::seconds;
constexpr UtcSeconds SecondsPerDay = 86400;
constexpr std::int64_t SecondsPerMinute = 60;

[[noreturn]] void notInDatabase(const PortInfo& port) {
  throw std::runtime_error("port " + port.number + ": time zone \"" + port.timezone +
                           "\" is not in the system time zone database");
}

const void* civilZone(const PortInfo& port) {
  if (port.timezone.empty())
    throw std::runtime_error("port " + port.number + " has no time zone name in its data set: local time is not known");
  const void* zone = zones::civilZones().find(port.timezone.c_str());
  if (!zone) notInDatabase(port);
  return zone;
}

int civilOffsetMinutes(UtcSeconds t, const PortInfo& port) {
  KorvanelZoneOffset offset{0, 0, 0};
  if (zones::civilZones().offsetAt(civilZone(port), t, &offset) != 0) notInDatabase(port);
  // Whole minutes toward zero, as a duration cast gives them.
  return static_cast<int>(offset.offsetSeconds / SecondsPerMinute);
}

int offsetMinutesAt(UtcSeconds t, const PortInfo& port, Clock clock) {
  switch (clock) {
    case Clock::Utc:
      return 0;
    case Clock::Zone:
      return port.zoneMinutesEast;
    case Clock::Local:
      return civilOffsetMinutes(t, port);
  }
  return 0;
}

date::sys_days days(const CivilDate& d) {
  return date::sys_days{date::year{d.year} / date::month{static_cast<unsigned>(d.month)} /
                        date::day{static_cast<unsigned>(d.day)}};
}

}  // namespace

ClockTime clockTime(UtcSeconds t, const PortInfo& port, Clock clock) {
  ClockTime out;
  out.offsetMinutes = offsetMinutesAt(t, port, clock);
  const UtcSeconds shown = t + out.offsetMinutes * 60LL;
  const auto day = date::floor<date::days>(date::sys_seconds{Seconds{shown}});
  const date::year_month_day ymd{day};
  out.date = {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day()))};
  const UtcSeconds ofDay = shown - day.time_since_epoch().count() * SecondsPerDay;
  out.hour = static_cast<int>(ofDay / 3600);
  out.minute = static_cast<int>(ofDay / 60 % 60);
  out.second = static_cast<int>(ofDay % 60);
  return out;
}

UtcSeconds startOfDay(const CivilDate& d, const PortInfo& port, Clock clock) {
  const UtcSeconds midnight = days(d).time_since_epoch().count() * SecondsPerDay;
  switch (clock) {
    case Clock::Utc:
      return midnight;
    case Clock::Zone:
      return midnight - port.zoneMinutesEast * 60LL;
    case Clock::Local: {
      UtcSeconds start = 0;
      if (zones::civilZones().firstInstantShowing(civilZone(port), midnight, &start) != 0) notInDatabase(port);
      return start;
    }
  }
  return midnight;
}

}  // namespace forecast
