#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forecast/output_format.h"
#include "forecast/time_format.h"
#include "forecast_fixture.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TextFormat, HeadingNamesPortPositionDatumZoneAndMethod) {
  const auto lines = linesOf(forecast::textFormat(forecast_test::tides(forecast::Method::Faithful)));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Tides at 0307 San Francisco, United States");
  EXPECT_EQ(lines[1],
            "Position 37.8067°N 122.4650°W, datum MLLW, zone UTC-08:00, source NOAA CO-OPS 9414290 (public domain)");
  EXPECT_EQ(lines[2],
            "2026-03-07 to 2026-03-09 (3 days), times UTC-08:00 (the port's zone time), heights in metres, "
            "method faithful");
  EXPECT_EQ(lines[3].rfind("NOT FOR NAVIGATION", 0), 0u);
}

TEST(TextFormat, EventsInAlignedColumnsWithEachDaysAlmanac) {
  const auto lines = linesOf(forecast::textFormat(forecast_test::tides()));
  ASSERT_EQ(lines.size(), 5u + 1 + 12 + 3);
  EXPECT_EQ(lines[5], "Date        Day  Time   Tide  Height");
  EXPECT_EQ(lines[6], "2026-03-07  Sat  02:31  HW      1.73 m");
  EXPECT_EQ(lines[7], "2026-03-07  Sat  08:45  LW      0.00 m");
  EXPECT_EQ(lines[8], "2026-03-07  Sat  15:00  HW      1.53 m");
  EXPECT_EQ(lines[10], "                 sunrise 06:25  sunset 18:03  moon 17.6 days");
  EXPECT_EQ(lines[15], "                 sunrise 06:25  sunset 18:03  moon 18.6 days  3 DAYS AFTER SPRINGS");
  EXPECT_EQ(lines[16].substr(0, 15), "2026-03-09  Mon");
}

TEST(TextFormat, ASunTimeOnAnotherDateOfTheClockSaysSo) {
  // San Francisco on UTC: the sun sets after midnight UTC, on the next date.
  auto f = forecast_test::tides();
  f.request.clock = forecast::Clock::Utc;
  const auto lines = linesOf(forecast::textFormat(f));
  int almanacLines = 0;
  for (const std::string& line : lines) {
    if (line.find("sunrise") == std::string::npos) continue;
    ++almanacLines;
    EXPECT_EQ(line.rfind("                 sunrise 14:2", 0), 0u) << line;
    EXPECT_NE(line.find(" (+1 day)  moon "), std::string::npos) << line;
  }
  EXPECT_EQ(almanacLines, 3);
}

TEST(TextFormat, TheCivilClockShowsEachRowsOffset) {
  auto f = forecast_test::tides();
  f.request.clock = forecast::Clock::Local;
  f.request.units = forecast::Units::Feet;
  const auto lines = linesOf(forecast::textFormat(f));
  EXPECT_NE(lines[2].find("times America/Los_Angeles civil time, heights in feet"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[5], "Date        Day  Time  Offset  Tide  Height");
  EXPECT_EQ(lines[6], "2026-03-07  Sat  02:31 -08:00  HW      5.69 ft");
  EXPECT_EQ(lines[14], "2026-03-08  Sun  22:10 -07:00  LW      2.55 ft");
}

TEST(TextFormat, HeightsEveryStep) {
  const auto lines = linesOf(forecast::textFormat(forecast_test::heights()));
  ASSERT_EQ(lines.size(), 5u + 1 + 145);
  EXPECT_EQ(lines[0], "Heights at 0307 San Francisco, United States");
  EXPECT_NE(lines[2].find("(1 day), every 10 minutes"), std::string::npos);
  EXPECT_EQ(lines[5], "Date        Day  Time     Height");
  EXPECT_EQ(lines[6], "2026-03-08  Sun  00:00      1.00 m");
  EXPECT_EQ(lines[150], "2026-03-09  Mon  00:00      1.44 m");
}

TEST(TimeFormat, RoundingDatesAndUnits) {
  EXPECT_EQ(forecast::nearestMinute(89), 60);
  EXPECT_EQ(forecast::nearestMinute(90), 120);
  EXPECT_EQ(forecast::nearestMinute(-31), -60);
  EXPECT_EQ(forecast::nearestMinute(-30), 0);
  EXPECT_EQ(forecast::weekdayOf({1970, 1, 1}), 4);
  EXPECT_EQ(forecast::weekdayOf({2000, 2, 29}), 2);
  EXPECT_EQ(forecast::weekdayOf({2126, 3, 7}), forecast::weekdayOf(forecast::addDays({2026, 3, 7}, 36524)));
  EXPECT_EQ(forecast::addDays({2024, 2, 28}, 1), (forecast::CivilDate{2024, 2, 29}));
  EXPECT_EQ(forecast::addDays({2100, 2, 28}, 1), (forecast::CivilDate{2100, 3, 1}));
  EXPECT_EQ(forecast::offsetText(330), "+05:30");
  EXPECT_EQ(forecast::offsetText(-570), "-09:30");
  // Feet: the screens' factor for the faithful method, the international foot for precise.
  forecast::Request r;
  r.units = forecast::Units::Feet;
  r.method = forecast::Method::Faithful;
  EXPECT_EQ(forecast::shownHundredths(10, r), 3280);
  r.method = forecast::Method::Precise;
  EXPECT_EQ(forecast::shownHundredths(10, r), 3281);
  // Heights as written: two decimals, a sign only below the shown zero, whatever the size.
  forecast::Request m;
  const struct {
    double metres;
    const char* text;
  } heights[] = {{0, "0.00"},      {0.004, "0.00"},   {-0.004, "0.00"}, {0.05, "0.05"},   {-0.05, "-0.05"},
                 {4.525, "4.53"},  {-1.2, "-1.20"},   {12.3456, "12.35"}, {-99.999, "-100.00"},
                 {123456.78, "123456.78"}};
  for (const auto& h : heights) EXPECT_EQ(forecast::heightText(h.metres, m), h.text) << h.metres;
}

}  // namespace

namespace {

// The table clock's shortcut within a day gives what the full conversion gives, on each clock,
// across the spring change and across midnights, with seconds to round.
TEST(TimeFormat, TableClockAgreesWithTheFullConversion) {
  auto f = forecast_test::tides();
  for (const forecast::Clock clock : {forecast::Clock::Zone, forecast::Clock::Utc, forecast::Clock::Local}) {
    f.request.clock = clock;
    forecast::TableClock table(f);
    for (forecast::UtcSeconds t = forecast_test::March7; t < forecast_test::March7 + 3 * 86400; t += 7 * 60 + 13) {
      const forecast::ClockTime expected = forecast::shownTime(t, f), got = table.at(t);
      ASSERT_TRUE(got.date == expected.date && got.hour == expected.hour && got.minute == expected.minute &&
                  got.second == expected.second && got.offsetMinutes == expected.offsetMinutes)
          << t;
      ASSERT_EQ(table.dateText(), forecast::isoDate(expected.date)) << t;
      ASSERT_STREQ(table.weekday(), forecast::weekdayName(forecast::weekdayOf(expected.date))) << t;
    }
  }
}

// On the civil clock the offset is looked up once a day: the days of clock changes (forward,
// back, by half an hour, at midnight, and an old local mean time of odd seconds) still give
// each time as the full conversion does, stepping by whole minutes, by odd seconds, by hours
// and by days, and going back in time.
TEST(TimeFormat, TableClockFollowsEveryKindOfClockChange) {
  const struct {
    const char* zone;
    forecast::CivilDate from;
  } cases[] = {
      {"America/Los_Angeles", {2026, 3, 7}},   {"America/Los_Angeles", {2026, 10, 31}},
      {"Australia/Lord_Howe", {2026, 4, 4}},   {"Australia/Lord_Howe", {2026, 10, 3}},
      {"America/Sao_Paulo", {2018, 11, 3}},    // the change at midnight: 00:00 never happens
      {"America/Havana", {2026, 11, 1}},      // back at 01:00 to 00:00
      {"Europe/Amsterdam", {1937, 6, 30}},     // +00:19:32 became +00:20
      {"Asia/Kolkata", {2026, 1, 1}},          // no change at all
  };
  const forecast::UtcSeconds steps[] = {60, 7 * 60, 7 * 60 + 13, 3600, 86400, -(10 * 60 + 1)};
  for (const auto& c : cases) {
    forecast::Forecast f = forecast_test::tides();
    f.port.timezone = c.zone;
    f.request.clock = forecast::Clock::Local;
    const forecast::UtcSeconds start = forecast::startOfDay(c.from, f.port, forecast::Clock::Local);
    for (const forecast::UtcSeconds step : steps) {
      forecast::TableClock table(f);
      const forecast::UtcSeconds first = step < 0 ? start + 3 * 86400 : start;
      for (forecast::UtcSeconds t = first; t >= start && t <= start + 3 * 86400; t += step) {
        const forecast::ClockTime expected = forecast::shownTime(t, f), got = table.at(t);
        ASSERT_TRUE(got.date == expected.date && got.hour == expected.hour && got.minute == expected.minute &&
                    got.second == expected.second && got.offsetMinutes == expected.offsetMinutes)
            << c.zone << " step " << step << " at " << t << ": " << forecast::isoDateTime(got) << " for "
            << forecast::isoDateTime(expected);
        ASSERT_EQ(table.dateText(), forecast::isoDate(expected.date)) << c.zone << " " << t;
      }
    }
  }
}

}  // namespace
