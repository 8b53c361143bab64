#include "engine/heights.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixtures.h"

namespace engine {
namespace {

ConstituentTerms neutralTerms() {
  ConstituentTerms terms;
  terms.nodalFactor.fill(1);
  return terms;
}

TEST(Heights, NoConstituentsGiveTheMeanLevel) {
  const ConstituentTable table = plainConstituentTable();
  HarmonicSet harmonics;
  harmonics.heightMeanLevel = 2.5;
  OneBasedTable<double> heights{HeightSampleCount, -1.0};
  computeHeights(1, table, harmonics, neutralTerms(), 0, heights, nullptr);
  for (long k = 1; k <= 145; ++k) ASSERT_EQ(heights[k], 2.5) << k;
  EXPECT_EQ(heights[146], -1.0);  // the day pass writes its own 145 samples only
}

TEST(Heights, HalfDegreePerMinuteTide) {
  const HalfDegreeTide tide(3);
  OneBasedTable<double> heights{HeightSampleCount, 0.0};
  CountingProgress progress;
  computeHeights(1, tide.table, tide.harmonics, neutralTerms(), 0, heights, &progress);
  EXPECT_EQ(heights[1], 4);
  EXPECT_NEAR(heights[2], 3 + std::cos(5 * DegreesToRadians), 1e-15);
  EXPECT_NEAR(heights[37], 2, 1e-12);  // 360 minutes: 180 degrees
  EXPECT_EQ(progress.log, std::vector<std::string>{"phase 2"});
  EXPECT_EQ(progress.count("height"), 145);
}

TEST(Heights, DaylightSavingShiftsTheClockOnly) {
  const HalfDegreeTide tide;
  OneBasedTable<double> plain{HeightSampleCount, 0.0}, summer{HeightSampleCount, 0.0};
  computeHeights(1, tide.table, tide.harmonics, neutralTerms(), 0, plain, nullptr);
  computeHeights(1, tide.table, tide.harmonics, neutralTerms(), 60, summer, nullptr);
  EXPECT_EQ(summer[7], plain[1]);
  EXPECT_EQ(summer[145], plain[139]);
}

TEST(Heights, AmplitudeThresholdIsExclusive) {
  HalfDegreeTide tide;
  OneBasedTable<double> heights{HeightSampleCount, 0.0};
  tide.harmonics.heightAmplitude[1] = 0.00001;
  computeHeights(1, tide.table, tide.harmonics, neutralTerms(), 0, heights, nullptr);
  EXPECT_EQ(heights[1], 0);
  tide.harmonics.heightAmplitude[1] = 0.0000101;
  computeHeights(1, tide.table, tide.harmonics, neutralTerms(), 0, heights, nullptr);
  EXPECT_EQ(heights[1], 0.0000101);
}

// The series is continuous across days: day 2 starts at clock minute 1450, one sample after
// 24:00 of day 1.
TEST(Heights, SecondDayContinuesTheSeries) {
  const HalfDegreeTide tide;
  OneBasedTable<double> heights{HeightSampleCount, 0.0};
  computeHeights(1, tide.table, tide.harmonics, neutralTerms(), 0, heights, nullptr);
  computeHeights(2, tide.table, tide.harmonics, neutralTerms(), 0, heights, nullptr);
  computeHeights(3, tide.table, tide.harmonics, neutralTerms(), 0, heights, nullptr);
  // (The cosines are taken many at a time and may differ from std::cos in the last place.)
  const auto at = [](double minute) { return std::cos(minute * 0.5 * DegreesToRadians); };
  EXPECT_NEAR(heights[145], at(1440), 1e-15);
  EXPECT_NEAR(heights[146], at(1450), 1e-15);
  EXPECT_NEAR(heights[290], at(2890), 1e-15);
  EXPECT_NEAR(heights[435], at(4340), 1e-15);
}

}  // namespace
}  // namespace engine
