#pragma once
// A made-up forecast: a pure semidiurnal tide (period 12 h 25 min) about 2.5 m at a port one
// hour east of UTC, 10-minute heights, each turning point as an event, sun times every day.
#include <cmath>

#include "forecast/clock.h"
#include "forecast/forecast.h"
#include "forecast/time_format.h"
#include "plot/plot_text.h"

namespace testing_support {

inline forecast::Forecast makeTestForecast(forecast::CivilDate from, int days, double mean = 2.5, double range = 4) {
  using forecast::UtcSeconds;
  forecast::Forecast f;
  f.port = {"0307", "Testport", "Testland", 50.1, -5.55, 60, "LAT", "Europe/Paris", "test source", "T1", "CC0", ""};
  f.request.from = from;
  f.request.days = days;
  f.request.wantHeights = true;
  constexpr UtcSeconds Period = 12 * 3600 + 25 * 60;
  const UtcSeconds start = forecast::startOfDay(from, f.port, f.request.clock);
  const UtcSeconds end = start + days * plot::SecondsPerDay;
  const auto height = [&](UtcSeconds t) {
    return mean + range / 2 * std::cos(2 * M_PI * static_cast<double>(t - start - 7200) / Period);
  };
  for (UtcSeconds t = start; t <= end; t += 600) f.heights.push_back({t, height(t)});
  for (UtcSeconds t = start + 7200; t < end; t += Period / 2)
    f.events.push_back({t, ((t - start - 7200) / (Period / 2)) % 2 == 0, height(t)});
  forecast::CivilDate d = from;
  for (int i = 0; i < days; ++i, d = forecast::addDays(d, 1)) {
    const UtcSeconds midnight = forecast::startOfDay(d, f.port, f.request.clock);
    forecast::DayInfo info;
    info.date = d;
    info.weekday = forecast::weekdayOf(d);
    info.twilightStart = midnight + 5 * 3600 + 20 * 60;
    info.sunrise = midnight + 6 * 3600;
    info.sunset = midnight + 19 * 3600 + 30 * 60;
    info.twilightEnd = midnight + 20 * 3600 + 10 * 60;
    info.moonAgeDays = std::fmod(3.2 + i, 29.53);
    info.springs = i % 7 == 0 ? "SPRINGS" : "";
    f.days.push_back(info);
  }
  return f;
}

}  // namespace testing_support
