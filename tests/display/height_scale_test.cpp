#include "display/height_scale.h"

#include <gtest/gtest.h>

#include <limits>

namespace display {
namespace {

struct ScaleCase {
  double range;
  double span, tick, pixelsPerUnit;
};

TEST(HeightScale, PicksTheFirstRowWhoseThresholdTheRangeExceeds) {
  const ScaleCase cases[] = {
      {47.01, 96, 4, 4},    {47, 48, 2, 8},     {23.5, 48, 2, 8},  {23, 24, 1, 16},      {11, 12, 0.5, 32},
      {4.7, 4.8, 0.2, 80},  {2.31, 4.8, 0.2, 80}, {2.3, 2.4, 0.1, 160}, {1.1000001, 2.4, 0.1, 160},
      {1.1, 1.2, 0.05, 320}, {0.8, 1.2, 0.05, 320}, {0, 1.2, 0.05, 320},
  };
  for (const ScaleCase& c : cases) {
    const HeightScale s = computeHeightScale(c.range, 0, c.range);
    EXPECT_EQ(s.axisSpan, c.span) << "range " << c.range;
    EXPECT_EQ(s.tickStep, c.tick) << "range " << c.range;
    EXPECT_EQ(s.pixelsPerUnit, c.pixelsPerUnit) << "range " << c.range;
  }
}

TEST(HeightScale, GridValuesEncloseTheHeightsAndCentreTheCurve) {
  // Heights -0.45 .. 1.45 m: grid -0.5 .. 1.5, centre 0.45 -> offset 0.4 x 160.
  const HeightScale s = computeHeightScale(1.9, -0.45, 1.45);
  EXPECT_NEAR(s.axisBottom, -0.5, 1e-9);
  EXPECT_NEAR(s.axisTop, 1.5, 1e-9);
  EXPECT_NEAR(s.axisOffset, 64, 1e-9);
  EXPECT_NEAR(s.yOf(0), 184, 1e-9);
  EXPECT_NEAR(s.yOf(1.45), 416, 1e-9);
}

TEST(HeightScale, ACentreJustAboveZeroTakesTheGridValueZero) {
  // The top grid value lies less than a tick below the span, so the centre falls between 0
  // and the first tick: the offset is 0, also on the scales whose tick is not a binary fraction.
  const struct {
    double lowest, highest, span;
  } cases[] = {{1.0, 4.5, 4.8}, {0.45, 2.25, 2.4}, {0.15, 1.12, 1.2}};
  for (const auto& c : cases) {
    const HeightScale s = computeHeightScale(c.highest - c.lowest, c.lowest, c.highest);
    ASSERT_EQ(s.axisSpan, c.span);
    ASSERT_GT((s.axisSpan - s.axisTop) / 2, 0) << c.highest;
    EXPECT_EQ(s.axisOffset, 0) << "heights " << c.lowest << " .. " << c.highest;
  }
}

TEST(HeightScale, HeightsWellAboveTheDatumGiveANegativeOffsetInGraphUnits) {
  // axisTop 7.1 is above the span 2.4: the centre (2.4 - 7.1) / 2 is itself the offset.
  const HeightScale s = computeHeightScale(1.84, 5.23, 7.07);
  EXPECT_NEAR(s.axisBottom, 5.2, 1e-9);
  EXPECT_NEAR(s.axisTop, 7.1, 1e-9);
  EXPECT_NEAR(s.axisOffset, -2.35, 1e-9);
  EXPECT_NEAR(s.yOf(5.2), 37.65, 1e-9);
}

TEST(HeightScale, TheGridSearchEndsWhateverTheHeights) {
  // Heights of 1e20 m and more made the search step for ever: a step of 4 no longer changes them.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double lowest, highest;
  } cases[] = {{0, 1e10}, {-1e20, 1e20}, {1e300, 1e300}, {0, inf}, {-inf, 0}, {nan, nan}, {0, nan}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lowest << " .. " << c.highest);
    const HeightScale s = computeHeightScale(c.highest - c.lowest, c.lowest, c.highest);
    EXPECT_GT(s.axisSpan, 0);  // it came back
  }
  // The largest heights the data files allow still get a grid that encloses them.
  const HeightScale s = computeHeightScale(2 * 82000, -82000, 82000);
  EXPECT_LE(s.axisBottom, -82000);
  EXPECT_GT(s.axisBottom, -82000 - 4);
  EXPECT_GE(s.axisTop, 82000);
  EXPECT_LT(s.axisTop, 82000 + 4);
}

TEST(HeightScale, FinestScaleLabelsOnlyWholeTenths) {
  HeightScale s = computeHeightScale(0.8, 0.2, 1.0);
  ASSERT_EQ(s.axisSpan, 1.2);
  EXPECT_TRUE(s.labelShown(0.3));
  EXPECT_TRUE(s.labelShown(0.3 + 1e-9));
  EXPECT_FALSE(s.labelShown(0.35));
  EXPECT_TRUE(s.labelShown(-0.7));
  EXPECT_FALSE(s.labelShown(-0.65));
}

TEST(HeightScale, CoarserScalesLabelEveryRowWhoseTenthsChange) {
  HeightScale s = computeHeightScale(2, 0, 2);  // tick 0.1
  EXPECT_TRUE(s.labelShown(0.5));
  EXPECT_TRUE(s.labelShown(-0.3));
  // Either side of zero both truncate to 0 tenths: only one of the two rows is labelled.
  EXPECT_FALSE(s.labelShown(0.05));
  EXPECT_TRUE(s.labelShown(-0.05));
}

}  // namespace
}  // namespace display
