#include "heights/individual_height.h"

#include <gtest/gtest.h>

#include "heights_fixture.h"

namespace heights {
namespace {

TEST(IndividualHeight, SumsAtTheExactMinuteWithTheDaysArguments) {
  shell::SessionState s;
  heights_test::fillHarmonics(s);
  struct Case {
    double day, time, saving, expected;  // 0.25 + cos(0.5 t + V)
  } cases[] = {
      {1, 600, 0, -0.75},            // t 360: 180 degrees
      {2, 0, 0, 0.25},               // t 1440: 720 + 90 degrees
      {2, 5, 60, 0.25 + 0.461749},   // t 1440 + 5 - 60 = 1385: 692.5 + 90 degrees
      {3, 1230, 0, 0.25 - 0.965926}, // t 3630: 1815 + 180 degrees
      {1, 1259, 0, 0.25 + 0.870356}, // t 779: 389.5 degrees
  };
  for (const Case& c : cases) {
    s.options.daylightSavingMinutes = c.saving;
    EXPECT_NEAR(individualHeight(s, {c.day, c.time}), c.expected, 2e-6) << c.day << " " << c.time;
  }
}

TEST(IndividualHeight, OnlyTimesAwayFromDayOneMidnightAreInUse) {
  shell::HeightReportParams p;
  EXPECT_FALSE(anyIndividualTimeInUse(p));
  p.individualTimes[3] = {2, 0};
  EXPECT_TRUE(anyIndividualTimeInUse(p));
  EXPECT_FALSE(individualTimeInUse({1, 0}));
  EXPECT_TRUE(individualTimeInUse({1, 1}));
}

}  // namespace
}  // namespace heights
