#include "heights/individual_height.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/constituent_codes.h"
#include "engine/run_engine.h"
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

// A three-day prediction for a port of many constituents with real nodal codes and speeds near
// the real ones.
void predictBusyPort(shell::SessionState& s, double daylightSaving) {
  const char* codes[] = {"BZZZZZZ", "BBXZZZZ", "AAZZZZA", "AYZZZZC", "DZZZZZZ", "BYZAZZZ", "ZBZZZZZ"};
  const char* nodal[] = {"ZZZZZAZZ", "ZZZZZZZZ", "ZZAZZZZZ", "ZAZZZZZZ", "ZZZZZBZZ", "ZZZZZAZZ", "ZZZZZZZZ"};
  for (long k = 1; k <= engine::ConstituentCount; ++k) {
    s.constituents.doodsonCode[k] = codes[k % 7];
    s.constituents.nodalCode[k] = nodal[k % 7];
    s.constituents.speed[k] = engine::speedFromDoodsonCode(codes[k % 7]) * (1 + k / 1000.0);
    s.harmonics.heightAmplitude[k] = k % 5 == 0 ? 0 : 1.5 / k;
    s.harmonics.heightPhase[k] = std::fmod(k * 47.3, 360);
  }
  s.harmonics.heightMeanLevel = 3.1;
  s.harmonics.eventAmplitude[1] = 1;  // a plain semidiurnal tide, so the event list never fills
  s.options.dayCount = 3;
  s.options.daylightSavingMinutes = daylightSaving;
  engine::runEngine(s.constituents, s.harmonics, 745000, 3, daylightSaving, s.results, nullptr);
}

// The individual heights and the 10-minute heights are one sum: at a sample's clock time they
// agree, on every day, with daylight saving and without.
TEST(IndividualHeight, EqualsTheTenMinuteHeightsAtSampleTimes) {
  const struct {
    double day, time;
    long sample;
  } cases[] = {
      {1, 0, 1},      {1, 1230, 76},   {1, 2350, 144},  // day pass 1
      {2, 0, 145},                                      // 24:00 of day 1, the last of pass 1
      {2, 10, 146},   {2, 1920, 261},                   // pass 2 starts at 00:10 of day 2
      {3, 0, 289},    {3, 20, 291},    {3, 2350, 432},  // pass 3 starts at 00:20 of day 3
  };
  for (double saving : {0.0, 60.0}) {
    shell::SessionState s;
    predictBusyPort(s, saving);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "saving " << saving << ", day " << c.day << " at " << c.time);
      // The hour fraction of a time is not exact in binary: a few 1e-14 minutes apart.
      EXPECT_NEAR(individualHeight(s, {c.day, c.time}), s.results.heights[c.sample], 1e-9);
    }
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
