#pragma once
// A forecast: what the command line, the pictures and the server show for one port over one
// period.  Every presenter (text, CSV, JSON, calendar, PDF, plot, web page) turns this record
// into bytes; none of them computes a tide of its own.
//
// Times are kept as UTC seconds since 1970-01-01 00:00; a presenter shows them on the clock the
// request chose through clockTime() (forecast/clock.h), so the conversion lives in one place.
// Heights are metres above the port's chart datum; presenters convert to feet at the edge.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forecast/height_samples.h"

namespace forecast {

enum class Method { Faithful, Precise };  // the screens' numbers bit for bit | exact, per-year
enum class Clock { Zone, Utc, Local };    // the port's standard zone time | UTC | civil time (DST)
enum class Units { Metres, Feet };

using UtcSeconds = std::int64_t;  // as in forecast/height_samples.h

// One port as the data set describes it.
struct PortInfo {
  std::string number;        // four digits, "0307"
  std::string name;          // UTF-8
  std::string country;       // UTF-8
  double latitude = 0;       // degrees, north positive
  double longitude = 0;      // degrees, east positive
  int zoneMinutesEast = 0;   // the standard zone's offset from UTC, minutes (UTC+05:30 is 330)
  std::string datum;         // chart datum of the heights: "LAT", "MLLW", "MSL"... ("" unknown)
  std::string timezone;      // IANA zone name ("" unknown)
  std::string source;        // "NOAA CO-OPS", "TICON-4"...
  std::string station;       // the source's station id
  std::string licence;       // "public domain", "CC-BY-4.0"...
  std::string directory;     // the data directory it was read from (DOS form, "C:\TIDEDATA")
};

struct CivilDate {
  int year = 0, month = 0, day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct Request {
  CivilDate from;            // first day, on the request's clock
  int days = 1;              // 1 .. 36600
  Method method = Method::Precise;
  Clock clock = Clock::Zone;
  Units units = Units::Metres;
  int stepMinutes = 10;      // heights only
  bool wantHeights = false;
  bool wantEvents = true;    // false: no high and low waters (events stays empty)
  bool wantAlmanac = true;   // false: no sunrise, Moon and springs of each day (days stays empty)
};

struct TideEvent {
  UtcSeconds time = 0;
  bool high = false;         // high water, else low water
  double height = 0;         // metres
};

// The almanac of one day of the period (a day on the request's clock).
struct DayInfo {
  CivilDate date;
  int weekday = 0;                       // 0 Sunday .. 6 Saturday
  std::optional<UtcSeconds> sunrise, sunset;                 // absent in polar day or night
  std::optional<bool> sunUpAllDay;       // without sunrise and sunset: true in the midnight sun, false in the polar night
  std::optional<UtcSeconds> twilightStart, twilightEnd;      // nautical twilight (Sun 12 degrees down), morning and evening
  double moonAgeDays = 0;                // at 00:00 of the day
  std::string springs;                   // as the screens word it: "SPRINGS", "3 DAYS AFTER SPRINGS"..., "" when not shown
};

struct Forecast {
  PortInfo port;
  Request request;
  std::vector<DayInfo> days;             // request.days entries, in order, when request.wantAlmanac
  std::vector<TideEvent> events;         // every high and low water of the period, in order
  HeightSamples heights;                 // when request.wantHeights: every stepMinutes from 00:00 of the first day
};

}  // namespace forecast
