#include "commands/period.h"

#include <gtest/gtest.h>

#include "commands/command_error.h"

using commands::CommandError;
using forecast::CivilDate;

namespace {

TEST(Period, DatesMustBeRealCalendarDates) {
  EXPECT_EQ(commands::parseDate("2024-02-29", "--from"), (CivilDate{2024, 2, 29}));
  for (const char* bad : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "26-01-01", "2026-01-01x",
                          "2026/01/01", "", "2026-04-31", "1699-12-31", "2400-01-01"})
    EXPECT_THROW(commands::parseDate(bad, "--from"), CommandError) << bad;
}

TEST(Period, DaysOrThroughALastDayFromOneDayToACentury) {
  const CivilDate from{2026, 1, 1};
  EXPECT_EQ(commands::periodDays(from, std::nullopt, std::nullopt, 7), 7);
  EXPECT_EQ(commands::periodDays(from, 365, std::nullopt, 7), 365);
  EXPECT_EQ(commands::periodDays(from, std::nullopt, "2026-01-01", 7), 1);
  EXPECT_EQ(commands::periodDays(from, std::nullopt, "2026-12-31", 7), 365);
  EXPECT_EQ(commands::periodDays(from, std::nullopt, "2125-12-31", 7), 36524);
  EXPECT_EQ(commands::periodDays(from, 36600, std::nullopt, 7), 36600);
  EXPECT_THROW(commands::periodDays(from, 0, std::nullopt, 7), CommandError);
  EXPECT_THROW(commands::periodDays(from, -3, std::nullopt, 7), CommandError);
  EXPECT_THROW(commands::periodDays(from, 36601, std::nullopt, 7), CommandError);
  EXPECT_THROW(commands::periodDays(from, std::nullopt, "2025-12-31", 7), CommandError);
  EXPECT_THROW(commands::periodDays(from, std::nullopt, "2026-02-30", 7), CommandError);
  EXPECT_THROW(commands::periodDays({2399, 6, 1}, 365, std::nullopt, 7), CommandError);
}

TEST(Period, PositionsAndDistances) {
  const auto p = commands::parsePosition("37.8,-122.47");
  EXPECT_DOUBLE_EQ(p.latitude, 37.8);
  EXPECT_DOUBLE_EQ(p.longitude, -122.47);
  for (const char* bad : {"37.8", "91,0", "0,181", "a,b", "37.8,-122.4,1", ",", "nan,0"})
    EXPECT_THROW(commands::parsePosition(bad), CommandError) << bad;
  // One degree of latitude is about 111.2 km; London to Paris 343.5 km.
  EXPECT_NEAR(commands::distanceKm({0, 0}, {1, 0}), 111.19, 0.01);
  EXPECT_NEAR(commands::distanceKm({51.5074, -0.1278}, {48.8566, 2.3522}), 343.5, 0.5);
  EXPECT_NEAR(commands::distanceKm({0, 179.5}, {0, -179.5}), 111.19, 0.01);  // across the date line
}

}  // namespace
