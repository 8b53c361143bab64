// The faithful period prediction against the screens' own runs, and over long periods.
#include <gtest/gtest.h>

#include <cmath>

#include "bundled_ports.h"
#include "engine/calendar.h"
#include "engine/period_prediction.h"
#include "engine/run_engine.h"

namespace {

using namespace engine;
using forecast_test::bundledConstituents;
using forecast_test::bundledPortNumbered;

PeriodPrediction faithful(const HarmonicSet& h, double firstDay, double days, bool heights = true) {
  PeriodRequest r;
  r.firstDayNumber = firstDay;
  r.endMinute = days * 1440;
  r.wantHeights = heights;
  return predictPeriod(bundledConstituents(), h, r, EngineOptions::faithful());
}

TEST(FaithfulPeriod, OneToThreeDaysAreTheScreensRunBitForBit) {
  // Buenos Aires, Townsville, La Libertad, Port Louis, Avonmouth, Vung Tau.
  const int ports[] = {405, 427, 466, 195, 572, 400};
  const double days[] = {computeDayNumber(1, 1, 2026), computeDayNumber(29, 2, 2024), computeDayNumber(15, 8, 1987)};
  for (int number : ports) {
    const auto port = bundledPortNumbered(number);
    for (double day : days) {
      for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(port.name + " day " + std::to_string(day) + " x" + std::to_string(count));
        PredictionResults screen;
        ASSERT_FALSE(runEngine(bundledConstituents(), port.harmonics, day, count, 0, screen, nullptr));
        const PeriodPrediction p = faithful(port.harmonics, day, count);

        ASSERT_EQ(p.heights.size(), 144u * count);
        for (std::size_t k = 0; k < p.heights.size(); ++k) ASSERT_EQ(p.heights[k], screen.heights[k + 1]) << k;

        std::size_t n = 0;
        for (const TideEvent& e : screen.tideEvents) {
          if (e.eventTime == 0 && e.eventHeight == 0) break;  // the rest of the list is unused
          if (!(e.eventTime < count * 1440.0)) continue;
          ASSERT_LT(n, p.events.size());
          EXPECT_EQ(p.events[n].minute, e.eventTime);
          EXPECT_EQ(p.events[n].height, e.eventHeight);
          ++n;
        }
        EXPECT_EQ(n, p.events.size());
        EXPECT_GE(n, 3u * count);
      }
    }
  }
}

TEST(FaithfulPeriod, LongPeriodsAreScreenRunsOneAfterAnotherWithoutTheEventLimit) {
  const auto port = bundledPortNumbered(427);  // Townsville
  const double first = computeDayNumber(30, 12, 2025);
  const PeriodPrediction p = faithful(port.harmonics, first, 60);
  ASSERT_EQ(p.heights.size(), 60u * 144);
  // Each run of three days gives the heights of the screens' run from its first day.
  for (int run : {0, 1, 7, 19}) {
    PredictionResults screen;
    runEngine(bundledConstituents(), port.harmonics, first + 3 * run, 3, 0, screen, nullptr);
    for (int k = 0; k < 432; ++k) ASSERT_EQ(p.heights[432 * run + k], screen.heights[k + 1]) << run << " " << k;
  }
  // Far more than 36 events, in order, high and low water by turns, the search carried over
  // every run boundary without losing or repeating one.
  ASSERT_GT(p.events.size(), 200u);
  for (std::size_t i = 1; i < p.events.size(); ++i) {
    EXPECT_GE(p.events[i].minute - p.events[i - 1].minute, 32) << i;
    EXPECT_LT(p.events[i].minute - p.events[i - 1].minute, 12 * 60) << i;
    EXPECT_NE(p.events[i].high, p.events[i - 1].high) << i;
    EXPECT_EQ(p.events[i].high, p.events[i].height > p.events[i - 1].height) << i;
  }
  // The first three days are the three-day period's.
  const PeriodPrediction three = faithful(port.harmonics, first, 3);
  for (std::size_t i = 0; i < three.events.size(); ++i) EXPECT_EQ(three.events[i].minute, p.events[i].minute);
}

TEST(FaithfulPeriod, RejectsAnEmptyOrOverlongPeriod) {
  const auto port = bundledPortNumbered(405);  // Buenos Aires
  PeriodRequest r;
  r.firstDayNumber = computeDayNumber(1, 1, 2026);
  r.endMinute = 0;
  EXPECT_THROW(predictPeriod(bundledConstituents(), port.harmonics, r, EngineOptions::faithful()), std::invalid_argument);
  r.endMinute = (MaxPeriodDays + 2) * 1440.0;
  EXPECT_THROW(predictPeriod(bundledConstituents(), port.harmonics, r, EngineOptions::faithful()), std::invalid_argument);
  r.endMinute = 1440;
  r.wantHeights = true;
  r.stepMinutes = 0;
  EXPECT_THROW(predictPeriod(bundledConstituents(), port.harmonics, r, EngineOptions::faithful()), std::invalid_argument);
}

}  // namespace
