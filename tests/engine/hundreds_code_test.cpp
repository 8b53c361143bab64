#include "engine/hundreds_code.h"

#include <gtest/gtest.h>

namespace {

TEST(HundredsCode, PositionsInDegreesAndMinutes) {
  EXPECT_NEAR(engine::degreesAndMinutes(-122.5), -12230, 1e-9);
  EXPECT_NEAR(engine::degreesAndMinutes(37.80630555), 3748.378333, 1e-4);
  EXPECT_NEAR(engine::decimalDegrees(-12230), -122.5, 1e-12);
  for (double degrees : {0.0, 37.80630555, -33.8568, 179.99, -0.25})
    EXPECT_NEAR(engine::decimalDegrees(engine::degreesAndMinutes(degrees)), degrees, 1e-9) << degrees;
}

TEST(HundredsCode, ZonesInHoursAndMinutesToAddForUt) {
  struct Case {
    double utcOffsetMinutes, zone, hours;
  };
  for (const Case c : {Case{0, 0, 0}, Case{60, -100, -1}, Case{-300, 500, 5}, Case{600, -1000, -10},
                       Case{330, -530, -5.5}, Case{-210, 330, 3.5}, Case{345, -545, -5.75}, Case{765, -1245, -12.75}}) {
    EXPECT_EQ(engine::zoneCode(c.utcOffsetMinutes), c.zone) << c.utcOffsetMinutes;
    EXPECT_EQ(engine::zoneHours(c.zone), c.hours) << c.zone;
  }
}

}  // namespace
