#pragma once
// Hand-made forecasts for the format writers: a San Francisco-like port over the spring clock
// change of 2026 (08 March, 02:00 PST becomes 03:00 PDT).
#include "forecast/forecast.h"

namespace forecast_test {

// 2026-03-07 00:00 UTC.
inline constexpr forecast::UtcSeconds March7 = 1772841600;
inline constexpr forecast::UtcSeconds Hour = 3600;

inline forecast::PortInfo sanFrancisco() {
  forecast::PortInfo p;
  p.number = "0307";
  p.name = "San Francisco";
  p.country = "United States";
  p.latitude = 37.806667;
  p.longitude = -122.465;
  p.zoneMinutesEast = -480;
  p.datum = "MLLW";
  p.timezone = "America/Los_Angeles";
  p.source = "NOAA CO-OPS";
  p.station = "9414290";
  p.licence = "public domain";
  p.directory = "C:\\TIDEDATA";
  return p;
}

// Three days from 2026-03-07 zone time, four events a day.
inline forecast::Forecast tides(forecast::Method method = forecast::Method::Precise) {
  forecast::Forecast f;
  f.port = sanFrancisco();
  f.request.from = {2026, 3, 7};
  f.request.days = 3;
  f.request.method = method;
  const forecast::UtcSeconds start = March7 + 8 * Hour;  // 00:00 PST
  for (int d = 0; d < 3; ++d) {
    forecast::DayInfo day;
    day.date = {2026, 3, 7 + d};
    day.weekday = (6 + d) % 7;  // a Saturday first
    day.sunrise = start + d * 24 * Hour + 6 * Hour + 25 * 60;
    day.sunset = start + d * 24 * Hour + 18 * Hour + 3 * 60;
    day.moonAgeDays = 17.64 + d;
    day.springs = d == 1 ? "3 DAYS AFTER SPRINGS" : "";
    f.days.push_back(day);
    // 02:31:29 -> 02:31, 08:44:30 -> 08:45, 14:59:31 -> 15:00, 21:10 (seconds as a second-accurate search gives them)
    const forecast::UtcSeconds base = start + d * 24 * Hour;
    f.events.push_back({base + 2 * Hour + 31 * 60 + 29, true, 1.734});
    f.events.push_back({base + 8 * Hour + 44 * 60 + 30, false, -0.004});
    f.events.push_back({base + 14 * Hour + 59 * 60 + 31, true, 1.525});
    f.events.push_back({base + 21 * Hour + 10 * 60, false, 0.777});
  }
  return f;
}

// One day of 10-minute heights from 2026-03-08 00:00 zone time.
inline forecast::Forecast heights() {
  forecast::Forecast f;
  f.port = sanFrancisco();
  f.request.from = {2026, 3, 8};
  f.request.days = 1;
  f.request.wantHeights = true;
  f.request.stepMinutes = 10;
  const forecast::UtcSeconds start = March7 + 24 * Hour + 8 * Hour;
  for (int k = 0; k < 145; ++k) f.heights.push_back({start + k * 600, 1.0 + 0.01 * (k % 50)});
  return f;
}

}  // namespace forecast_test
