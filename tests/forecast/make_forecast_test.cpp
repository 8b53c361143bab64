// The forecast record from the engine, on the three clocks.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "bundled_ports.h"
#include "engine/calendar.h"
#include "engine/period_prediction.h"
#include "forecast/clock.h"
#include "forecast/make_forecast.h"

namespace {

using namespace forecast;
using forecast_test::bundledConstituents;
using forecast_test::bundledPort;
using forecast_test::bundledPortNamed;

constexpr UtcSeconds Hour = 3600;
constexpr UtcSeconds Midnight2026 = 1767225600;  // 2026-01-01 00:00 UTC

PortInfo sanFrancisco() {
  PortInfo p;
  p.number = "0001";
  p.name = "San Francisco (Golden Gate)";
  p.latitude = 37.8067;
  p.longitude = -122.465;
  p.zoneMinutesEast = -480;
  p.timezone = "America/Los_Angeles";
  return p;
}

Forecast forecastFor(const PortInfo& port, CivilDate from, int days, Clock clock, Method method = Method::Faithful,
                     bool heights = false) {
  static const auto harmonics = bundledPort(bundledPortNamed("San Francisco (Golden Gate)")).harmonics;
  Request r;
  r.from = from;
  r.days = days;
  r.clock = clock;
  r.method = method;
  r.wantHeights = heights;
  return makeForecast(bundledConstituents(), harmonics, port, r);
}

TEST(Clock, ZoneUtcAndLocalTimesOfOneInstant) {
  const PortInfo port = sanFrancisco();
  const UtcSeconds t = Midnight2026 + 7 * Hour + 30 * 60 + 5;  // 2025-12-31 23:30:05 PST
  const ClockTime zone = clockTime(t, port, Clock::Zone);
  EXPECT_EQ(zone.date, (CivilDate{2025, 12, 31}));
  EXPECT_EQ(zone.hour * 10000 + zone.minute * 100 + zone.second, 233005);
  EXPECT_EQ(zone.offsetMinutes, -480);
  const ClockTime utc = clockTime(t, port, Clock::Utc);
  EXPECT_EQ(utc.date, (CivilDate{2026, 1, 1}));
  EXPECT_EQ(utc.hour, 7);
  EXPECT_EQ(utc.offsetMinutes, 0);
  // 1 July: daylight saving in force.
  const ClockTime summer = clockTime(Midnight2026 + 181 * 24 * Hour, port, Clock::Local);
  EXPECT_EQ(summer.date, (CivilDate{2026, 6, 30}));
  EXPECT_EQ(summer.hour, 17);
  EXPECT_EQ(summer.offsetMinutes, -420);
  EXPECT_EQ(clockTime(Midnight2026 + 181 * 24 * Hour, port, Clock::Zone).hour, 16);
}

TEST(Clock, StartOfDayOnEveryClockAndAroundClockChanges) {
  PortInfo port = sanFrancisco();
  EXPECT_EQ(startOfDay({2026, 1, 1}, port, Clock::Utc), Midnight2026);
  EXPECT_EQ(startOfDay({2026, 1, 1}, port, Clock::Zone), Midnight2026 + 8 * Hour);
  const UtcSeconds march8 = Midnight2026 + 66 * 24 * Hour;
  EXPECT_EQ(startOfDay({2026, 3, 8}, port, Clock::Local), march8 + 8 * Hour);  // still PST at midnight
  EXPECT_EQ(startOfDay({2026, 3, 9}, port, Clock::Local), march8 + 24 * Hour + 7 * Hour);
  port.timezone = "America/Santiago";  // 6 September 2026: midnight is skipped, the day begins at 01:00
  const UtcSeconds september6 = Midnight2026 + 248 * 24 * Hour;
  EXPECT_EQ(startOfDay({2026, 9, 6}, port, Clock::Local), september6 + 4 * Hour);
  EXPECT_EQ(startOfDay({2026, 4, 5}, port, Clock::Local), Midnight2026 + 94 * 24 * Hour + 4 * Hour);
}

TEST(Clock, LocalTimeNeedsAKnownZoneName) {
  PortInfo port = sanFrancisco();
  port.timezone = "";
  EXPECT_THROW(clockTime(Midnight2026, port, Clock::Local), std::runtime_error);
  EXPECT_THROW(forecastFor(port, {2026, 1, 1}, 1, Clock::Local), std::runtime_error);
  port.timezone = "Mars/Olympus_Mons";
  EXPECT_THROW(startOfDay({2026, 1, 1}, port, Clock::Local), std::runtime_error);
  EXPECT_NO_THROW(forecastFor(port, {2026, 1, 1}, 1, Clock::Zone));
}

TEST(MakeForecast, TheEnginesEventsAndHeightsOnTheZoneClockWithTheDaysAlmanac) {
  const PortInfo port = sanFrancisco();
  const Forecast f = forecastFor(port, {2026, 1, 1}, 3, Clock::Zone, Method::Faithful, true);
  engine::PeriodRequest r;
  r.firstDayNumber = engine::computeDayNumber(1, 1, 2026);
  r.endMinute = 3 * 1440;
  r.wantHeights = true;
  const auto p = engine::predictPeriod(bundledConstituents(), bundledPort(bundledPortNamed(port.name)).harmonics, r,
                                       engine::EngineOptions::faithful());
  ASSERT_EQ(f.events.size(), p.events.size());
  for (std::size_t i = 0; i < p.events.size(); ++i) {
    EXPECT_EQ(f.events[i].time, Midnight2026 + 8 * Hour + std::llround(p.events[i].minute * 60));
    EXPECT_EQ(f.events[i].height, p.events[i].height);
    EXPECT_EQ(f.events[i].high, p.events[i].high);
  }
  ASSERT_EQ(f.heights.size(), 3u * 144);
  EXPECT_EQ(f.heights[145].time, Midnight2026 + 8 * Hour + 1450 * 60);
  EXPECT_EQ(f.heights[145].height, p.heights[145]);

  ASSERT_EQ(f.days.size(), 3u);
  EXPECT_EQ(f.days[0].date, (CivilDate{2026, 1, 1}));
  EXPECT_EQ(f.days[0].weekday, 4);  // Thursday
  EXPECT_EQ(f.days[2].date, (CivilDate{2026, 1, 3}));
  EXPECT_EQ(f.days[2].weekday, 6);
  for (const DayInfo& d : f.days) {
    ASSERT_TRUE(d.sunrise && d.sunset && d.twilightStart && d.twilightEnd);
    const ClockTime rise = clockTime(*d.sunrise, port, Clock::Zone), set = clockTime(*d.sunset, port, Clock::Zone);
    EXPECT_EQ(rise.date, d.date);
    EXPECT_EQ(rise.hour, 7);  // 07:2x and 17:0x in early January
    EXPECT_EQ(set.hour, 17);
    EXPECT_LT(*d.twilightStart, *d.sunrise);
    EXPECT_GT(*d.twilightEnd, *d.sunset);
    EXPECT_GE(d.moonAgeDays, 1);
    EXPECT_LE(d.moonAgeDays, 30);
    EXPECT_FALSE(d.springs.empty());
  }
}

TEST(MakeForecast, NoEventLostOrDoubledAcrossTheClockChanges) {
  const PortInfo port = sanFrancisco();
  for (const CivilDate from : {CivilDate{2026, 3, 7}, CivilDate{2026, 10, 31}}) {
    const Forecast local = forecastFor(port, from, 3, Clock::Local, Method::Precise, true);
    const Forecast utc = forecastFor(port, {from.year, from.month, from.day - 1}, 5, Clock::Utc, Method::Precise);
    const UtcSeconds begin = startOfDay(from, port, Clock::Local);
    const UtcSeconds end = startOfDay({from.year, from.month, from.day + 3}, port, Clock::Local);
    std::vector<UtcSeconds> expected;
    for (const TideEvent& e : utc.events)
      if (e.time >= begin && e.time < end) expected.push_back(e.time);
    std::vector<UtcSeconds> got;
    for (const TideEvent& e : local.events) got.push_back(e.time);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_LE(std::llabs(got[i] - expected[i]), 1) << i;
    // 71 or 73 hours of 10-minute heights.
    EXPECT_EQ(local.heights.size(), static_cast<std::size_t>((end - begin) / 600));
  }
}

// The screens give no sun times beyond 65 degrees or outside 1900-2099; precise gives them
// wherever the Sun rises and sets, and in the midnight sun or the polar night says which.
TEST(MakeForecast, PreciseSunTimesAtHighLatitudesAndInEveryYear) {
  PortInfo hammerfest = sanFrancisco();
  hammerfest.latitude = 70.6647;
  hammerfest.longitude = 23.6787;
  hammerfest.zoneMinutesEast = 60;
  struct Case {
    PortInfo port;
    CivilDate date;
    bool risesAndSets;
    int sunriseHour;
    std::optional<bool> upAllDay;
  };
  const Case cases[] = {
      {hammerfest, {2026, 3, 20}, true, 5, std::nullopt},     // equinox: about 05:30 to 17:40
      {hammerfest, {2026, 6, 21}, false, 0, true},            // midnight sun
      {hammerfest, {2026, 12, 21}, false, 0, false},          // polar night
      {sanFrancisco(), {1850, 1, 2}, true, 7, std::nullopt},  // the same 07:2x as in the twenty-first century
      {sanFrancisco(), {2399, 1, 2}, true, 7, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.port.latitude) + " " + std::to_string(c.date.year));
    const DayInfo precise = forecastFor(c.port, c.date, 1, Clock::Zone, Method::Precise).days[0];
    ASSERT_EQ(precise.sunrise.has_value(), c.risesAndSets);
    EXPECT_EQ(precise.sunset.has_value(), c.risesAndSets);
    if (c.risesAndSets) EXPECT_EQ(clockTime(*precise.sunrise, c.port, Clock::Zone).hour, c.sunriseHour);
    EXPECT_EQ(precise.sunUpAllDay, c.upAllDay);
    const DayInfo faithful = forecastFor(c.port, c.date, 1, Clock::Zone, Method::Faithful).days[0];
    EXPECT_FALSE(faithful.sunrise);
    EXPECT_FALSE(faithful.sunUpAllDay);
  }
}

TEST(MakeForecast, RejectsRequestsOutOfRange) {
  const PortInfo port = sanFrancisco();
  EXPECT_THROW(forecastFor(port, {2026, 1, 1}, 0, Clock::Zone), std::invalid_argument);
  EXPECT_THROW(forecastFor(port, {2026, 1, 1}, MaxDays + 1, Clock::Zone), std::invalid_argument);
  EXPECT_THROW(forecastFor(port, {2026, 2, 29}, 1, Clock::Zone), std::invalid_argument);
  EXPECT_THROW(forecastFor(port, {2026, 13, 1}, 1, Clock::Zone), std::invalid_argument);
  Request r;
  r.from = {2026, 1, 1};
  r.days = MaxDays;
  r.wantHeights = true;
  r.stepMinutes = 1;  // 52 million heights
  const auto harmonics = bundledPort(bundledPortNamed(port.name)).harmonics;
  EXPECT_THROW(makeForecast(bundledConstituents(), harmonics, port, r), std::invalid_argument);
  r.stepMinutes = 0;
  r.days = 1;
  EXPECT_THROW(makeForecast(bundledConstituents(), harmonics, port, r), std::invalid_argument);
}

}  // namespace
