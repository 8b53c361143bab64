#include "forecast/clock.h"

#include <chrono>
#include <stdexcept>

#include <date/date.h>
#include <date/tz.h>

namespace forecast {

namespace {

using Seconds = std::chrono::seconds;
constexpr UtcSeconds SecondsPerDay = 86400;

const date::time_zone& civilZone(const PortInfo& port) {
  if (port.timezone.empty())
    throw std::runtime_error("port " + port.number + " has no time zone name in its data set: local time is not known");
  try {
    return *date::locate_zone(port.timezone);
  } catch (const std::exception&) {
    throw std::runtime_error("port " + port.number + ": time zone \"" + port.timezone +
                             "\" is not in the system time zone database");
  }
}

int offsetMinutesAt(UtcSeconds t, const PortInfo& port, Clock clock) {
  switch (clock) {
    case Clock::Utc:
      return 0;
    case Clock::Zone:
      return port.zoneMinutesEast;
    case Clock::Local: {
      const auto info = civilZone(port).get_info(date::sys_seconds{Seconds{t}});
      return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(info.offset).count());
    }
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
      const date::time_zone& zone = civilZone(port);
      const date::local_seconds local{Seconds{midnight}};
      const date::local_info info = zone.get_info(local);
      // A day whose midnight falls in a clock change's gap begins when the clock jumps; one
      // whose midnight happens twice begins at the first.
      if (info.result == date::local_info::nonexistent) return info.second.begin.time_since_epoch().count();
      return midnight - std::chrono::duration_cast<Seconds>(info.first.offset).count();
    }
  }
  return midnight;
}

}  // namespace forecast
