#include "engine/sun_times.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calendar.h"

namespace engine {
namespace {

constexpr double Morning = 0, Evening = 1;

double timeOf(double n, double lon, double lat, double evening, double zenith, double zone) {
  const std::optional<double> t = sunEventTime(n, lon, lat, evening, zenith, zone);
  EXPECT_TRUE(t) << "day " << n << " evening " << evening << " zenith " << zenith;
  return t.value_or(-1);
}

TEST(SunEventTime, AlmanacTimesToFourDecimals) {
  struct Case {
    double lat, lon, zone, day, sunrise, sunset, twilightStart, twilightEnd;
  };
  const Case cases[] = {
      {5130, 0, 0, 172, 3.7263, 20.3296, 1.7175, 22.3385},
      {5130, 0, 0, 355, 8.0344, 15.8982, 6.6507, 17.2820},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "latitude " << c.lat << " day " << c.day);
    EXPECT_NEAR(timeOf(c.day, c.lon, c.lat, Morning, SunriseZenith, c.zone), c.sunrise, 0.00005);
    EXPECT_NEAR(timeOf(c.day, c.lon, c.lat, Evening, SunriseZenith, c.zone), c.sunset, 0.00005);
    EXPECT_NEAR(timeOf(c.day, c.lon, c.lat, Morning, TwilightZenith, c.zone), c.twilightStart, 0.00005);
    EXPECT_NEAR(timeOf(c.day, c.lon, c.lat, Evening, TwilightZenith, c.zone), c.twilightEnd, 0.00005);
  }
  // 50.00 N 5.30 W, one hour ahead of GMT.
  EXPECT_NEAR(timeOf(172, -530, 5000, Morning, SunriseZenith, 100), 3.1951, 0.00005);
  EXPECT_NEAR(timeOf(172, -530, 5000, Evening, SunriseZenith, 100), 19.5675, 0.00005);
}

TEST(SunEventTime, ZoneMinutesAreMinutes) {
  // Half-hour and 45-minute zones: -530 is five and a half hours, not 5.30 hours.
  const double atGmt = timeOf(172, 0, 5130, Morning, SunriseZenith, 0);
  const struct {
    double zone, hours;
  } cases[] = {{100, 1}, {530, 5.5}, {-530, -5.5}, {545, 5.75}, {-930, -9.5}, {1245, 12.75}, {-45, -0.75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    double expected = std::fmod(atGmt - c.hours + 48, 24);
    EXPECT_NEAR(timeOf(172, 0, 5130, Morning, SunriseZenith, c.zone), expected, 1e-9);
  }
}

TEST(SunEventTime, MidsummerTwilightNeverEndsAt64North) {
  EXPECT_FALSE(sunEventTime(172, 0, 6400, Morning, TwilightZenith, 0));
  EXPECT_FALSE(sunEventTime(172, 0, 6400, Evening, TwilightZenith, 0));
  EXPECT_TRUE(sunEventTime(172, 0, 6400, Morning, SunriseZenith, 0));
}

// A place's day of times is the four sunEventTime calls to the last bit, the midnight sun and
// the polar night included, on every day of a leap year.
TEST(SunAtPlace, EveryDayIsTheFourSingleTimesExactly) {
  const struct {
    double lon, lat, zone;
  } places[] = {{0, 5130, 0}, {-12228, 3748, -800}, {14742, -4253, 1000}, {1845, 7800, 100}, {-6630, -7700, -400},
                {7715, 2830, 530}};
  for (const auto& p : places) {
    SCOPED_TRACE(testing::Message() << "latitude " << p.lat);
    const SunAtPlace place(p.lon, p.lat, p.zone);
    int polar = 0;
    for (double n = 1; n <= 366; ++n) {
      SCOPED_TRACE(n);
      const SunDay d = place.day(n);
      EXPECT_EQ(d.sunrise, sunEventTime(n, p.lon, p.lat, Morning, SunriseZenith, p.zone));
      EXPECT_EQ(d.sunset, sunEventTime(n, p.lon, p.lat, Evening, SunriseZenith, p.zone));
      EXPECT_EQ(d.twilightStart, sunEventTime(n, p.lon, p.lat, Morning, TwilightZenith, p.zone));
      EXPECT_EQ(d.twilightEnd, sunEventTime(n, p.lon, p.lat, Evening, TwilightZenith, p.zone));
      if (!d.sunrise && !d.sunset) {
        ++polar;
        EXPECT_EQ(d.sunUpAllDay, sunAboveAllDay(n, p.lon, p.lat, SunriseZenith));
        EXPECT_TRUE(d.sunUpAllDay);
      } else {
        EXPECT_FALSE(d.sunUpAllDay);
      }
    }
    if (std::fabs(p.lat) > 7000) {
      EXPECT_GT(polar, 100);
    }
  }
}

struct SunTimesRun {
  bool ranToEnd;
  SunTimes sun;
};

SunTimesRun runFor(double day, double month, double year, double lat, double lon = 0, double zone = 0) {
  const double leap = leapYearFlag(year);
  SunTimesRun r{false, {}};
  r.sun.sunrise = {-7, -7, -7};  // marks untouched entries
  r.ranToEnd = computeSunTimes(computeDayNumber(day, month, year), dayOfYear(day, month, leap), leap, lat, lon,
                               zone, r.sun);
  return r;
}

// The almanac formula serves 1900 to 2099; outside those years, or beyond 65 degrees of latitude,
// the times are left as they were and not marked valid.
TEST(ComputeSunTimes, DateAndLatitudeRange) {
  struct Case {
    double day, month, year, lat;
    bool computed;
  };
  const Case cases[] = {
      {31, 12, 1899, 5130, false}, {1, 1, 1900, 5130, true},  {31, 12, 2099, 5130, true},
      {1, 1, 2100, 5130, false},   {15, 6, 2026, 5130, true}, {21, 6, 1990, 6500, true},
      {21, 6, 1990, -6500, true},  {21, 6, 1990, 6501, false}, {21, 6, 1990, 7000, false},
      {21, 6, 1990, -7000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year << " latitude " << c.lat);
    const SunTimesRun r = runFor(c.day, c.month, c.year, c.lat);
    EXPECT_EQ(r.ranToEnd, c.computed);
    if (c.computed) {
      EXPECT_NE(r.sun.sunrise[0], -7);
    } else {
      EXPECT_EQ(r.sun.sunTimesValid, 0);
      EXPECT_EQ(r.sun.sunrise, (std::array<double, 3>{-7, -7, -7}));
    }
  }
}

TEST(ComputeSunTimes, ThreeDaysOnOneClock) {
  const SunTimesRun r = runFor(21, 6, 2026, 5130);
  ASSERT_TRUE(r.ranToEnd);
  EXPECT_EQ(r.sun.sunTimesValid, 1);
  const double n = dayOfYear(21, 6, 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.sun.sunrise[i], *sunEventTime(n + i, 0, 5130, Morning, SunriseZenith, 0) + 24 * i);
    EXPECT_EQ(r.sun.sunset[i], *sunEventTime(n + i, 0, 5130, Evening, SunriseZenith, 0) + 24 * i);
    EXPECT_EQ(r.sun.twilightStart[i], *sunEventTime(n + i, 0, 5130, Morning, TwilightZenith, 0) + 24 * i);
    EXPECT_EQ(r.sun.twilightEnd[i], *sunEventTime(n + i, 0, 5130, Evening, TwilightZenith, 0) + 24 * i);
  }
}

// The day of the year wraps after 31 December: 365, 1, 2 in a common year, 366, 1, 2 in a leap year.
TEST(ComputeSunTimes, YearEndWraps) {
  for (double year : {2026.0, 2024.0}) {
    SCOPED_TRACE(year);
    const SunTimesRun r = runFor(31, 12, year, 5130);
    const double last = 365 + leapYearFlag(year);
    EXPECT_EQ(r.sun.sunrise[0], *sunEventTime(last, 0, 5130, Morning, SunriseZenith, 0));
    EXPECT_EQ(r.sun.sunrise[1], *sunEventTime(1, 0, 5130, Morning, SunriseZenith, 0) + 24);
    EXPECT_EQ(r.sun.sunrise[2], *sunEventTime(2, 0, 5130, Morning, SunriseZenith, 0) + 48);
  }
}

// Near midsummer at 64 N the twilight times fail: they hold 0 before the day's 24 or 48 is
// added, sunrise and sunset are still computed, and the set is not valid.
TEST(ComputeSunTimes, FailedTwilightAt64North) {
  const SunTimesRun r = runFor(20, 6, 2026, 6400);
  EXPECT_TRUE(r.ranToEnd);
  EXPECT_EQ(r.sun.sunTimesValid, 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.sun.twilightStart[i], 24.0 * i);
    EXPECT_EQ(r.sun.twilightEnd[i], 24.0 * i);
    EXPECT_GT(r.sun.sunrise[i], 24.0 * i);
    EXPECT_GT(r.sun.sunset[i], r.sun.sunrise[i]);
  }
}

}  // namespace
}  // namespace engine
