#include "engine/calendar.h"

#include <gtest/gtest.h>

#include "engine/engine_error.h"
#include "engine/floor_mod.h"

namespace engine {
namespace {

TEST(Calendar, DayNumbersAndWeekdays) {
  struct Case {
    double day, month, year, dayNumber, weekday;
  };
  const Case cases[] = {
      {1, 1, 2000, 730548, 6},      // Saturday
      {31, 12, 1949, 712285, 6},    // Saturday
      {30, 11, 2000, 730882, 4},    // Thursday
      {1, 1, 1900, 694024, 1},      // Monday
      {31, 12, 2099, 767072, 4},    // Thursday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
    EXPECT_EQ(computeDayNumber(c.day, c.month, c.year), c.dayNumber);
    EXPECT_EQ(weekdayNumber(c.dayNumber), c.weekday);
  }
}

TEST(Calendar, MarchFollowsTheLastDayOfFebruary) {
  EXPECT_EQ(computeDayNumber(1, 3, 2000), computeDayNumber(29, 2, 2000) + 1);
  EXPECT_EQ(computeDayNumber(1, 3, 1900), computeDayNumber(28, 2, 1900) + 1);
}

// Every date of six centuries goes to a day number and back unchanged, and consecutive dates
// have consecutive day numbers.
TEST(Calendar, RoundTripFrom1600To2199) {
  static constexpr int monthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double expected = computeDayNumber(1, 1, 1600);
  for (int year = 1600; year <= 2199; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int days = monthLength[month - 1] + (month == 2 ? static_cast<int>(leapYearFlag(year)) : 0);
      for (int day = 1; day <= days; ++day) {
        const double d = computeDayNumber(day, month, year);
        ASSERT_EQ(d, expected) << day << "/" << month << "/" << year;
        const CalendarDate back = dateFromDayNumber(d);
        ASSERT_EQ(back.day, day) << d;
        ASSERT_EQ(back.month, month) << d;
        ASSERT_EQ(back.year, year) << d;
        expected = d + 1;
      }
    }
  }
}

TEST(Calendar, DayOfYear) {
  EXPECT_EQ(dayOfYear(1, 1, 0), 1);
  EXPECT_EQ(dayOfYear(1, 3, 1), 61);
  EXPECT_EQ(dayOfYear(1, 3, 0), 60);
  EXPECT_EQ(dayOfYear(29, 2, 1), 60);  // the leap flag counts from March only
  EXPECT_EQ(dayOfYear(31, 12, 1), 366);
  EXPECT_EQ(dayOfYear(31, 12, 0), 365);
  EXPECT_THROW(dayOfYear(1, 13, 0), EngineError);
  EXPECT_THROW(dayOfYear(1, 0, 0), EngineError);
}

TEST(Calendar, LeapYearFlagFollowsTheGregorianRule) {
  EXPECT_EQ(leapYearFlag(2000), 1);
  EXPECT_EQ(leapYearFlag(2024), 1);
  EXPECT_EQ(leapYearFlag(1900), 0);
  EXPECT_EQ(leapYearFlag(2026), 0);
}

TEST(FloorMod, StaysInRangeForNegativeAndLargeValues) {
  EXPECT_EQ(floorMod(-1, 360), 359);
  EXPECT_EQ(floorMod(725, 360), 5);
  EXPECT_EQ(floorMod(-14, 7), 0);
}

}  // namespace
}  // namespace engine
