#include "engine/high_low_waters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixtures.h"

namespace engine {
namespace {

ActiveConstituents eventSetOf(const HalfDegreeTide& tide) {
  ConstituentTerms terms;
  terms.nodalFactor.fill(1);
  return activeConstituents(tide.table, tide.harmonics.eventAmplitude, tide.harmonics.eventPhase, terms);
}

struct DayResult {
  bool listFull;
  std::vector<TideEvent> events;
};

DayResult searchFirstDay(const ActiveConstituents& eventSet, double eventMeanLevel, double offset,
                         ProgressDisplay* progress = nullptr) {
  SearchState search = startSearch(offset);
  OneBasedTable<TideEvent> events{TideEventCapacity};
  const bool full = detectHighLowWaters(1, eventSet, eventMeanLevel, offset, search, events, progress);
  DayResult r{full, {}};
  for (long i = 1; i < search.nextEvent; ++i) r.events.push_back(events[i]);
  return r;
}

// A 12-hour tide starting at high water: the slope is exactly 0 at the first search start, the
// other turning points are narrowed to the half minute, and the first event at or after harmonic
// minute 1440 ends the day.
TEST(HighLowWaters, FiveEventsOfAHalfDegreeTide) {
  const HalfDegreeTide tide(0);
  for (double offset : {0.0, 60.0}) {
    SCOPED_TRACE(testing::Message() << "daylight saving " << offset);
    const DayResult r = searchFirstDay(eventSetOf(tide), 0, offset);
    EXPECT_FALSE(r.listFull);
    const double times[] = {0, 359.5, 720, 1079.5, 1440};
    const double heights[] = {1, -1, 1, -1, 1};
    ASSERT_EQ(r.events.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(r.events[i].eventTime, times[i] + offset) << i;
      EXPECT_NEAR(r.events[i].eventHeight, heights[i], 1e-4) << i;
    }
  }
}

// A tide with turning points every d minutes (high water at minute 0).  Farther apart than the
// 32-minute step plus the half-minute refinement, every one is found in turn; closer, the walk
// steps over some, and the list shows two highs or two lows in a row.
TEST(HighLowWaters, FindsTurningPointsFartherApartThanTheStepAndSkipsCloserOnes) {
  for (double d : {33.0, 20.0}) {
    SCOPED_TRACE(testing::Message() << "turning points " << d << " minutes apart");
    HalfDegreeTide tide(0);
    tide.table.speed[1] = 180 / d;
    const DayResult r = searchFirstDay(eventSetOf(tide), 0, 0);
    ASSERT_GT(r.events.size(), 10u);
    int sameKindInARow = 0, gapsOtherThanD = 0;
    for (std::size_t i = 1; i < r.events.size(); ++i) {
      const double gap = r.events[i].eventTime - r.events[i - 1].eventTime;
      EXPECT_GE(gap, 32) << i;
      if ((r.events[i].eventHeight > 0) == (r.events[i - 1].eventHeight > 0)) ++sameKindInARow;
      if (std::fabs(gap - d) > 1) ++gapsOtherThanD;
    }
    if (d > 32.5) {
      EXPECT_EQ(sameKindInARow, 0);
      EXPECT_EQ(gapsOtherThanD, 0);
    } else {
      EXPECT_GT(sameKindInARow, 0);
    }
  }
}

// A 16-hour tide set a quarter degree late has a turning point at harmonic minute 1439.5, whose
// floor lies inside day 1, so the search goes on to the next one; compare the 1440 that ends the
// day of the 12-hour tide above.
TEST(HighLowWaters, DayWindowIsTestedOnTheFloorOfTheHarmonicMinute) {
  HalfDegreeTide tide(0);
  tide.table.speed[1] = 0.375;
  tide.harmonics.eventPhase[1] = -0.25;
  const DayResult r = searchFirstDay(eventSetOf(tide), 0, 0);
  ASSERT_EQ(r.events.size(), 4u);
  EXPECT_EQ(r.events[2].eventTime, 1439.5);
  EXPECT_EQ(r.events[3].eventTime, 1919);
}

// With no constituent above the threshold the slope is 0 everywhere: every search start is an
// event, 32 minutes apart, and the 36th fills the list in the middle of day 1.
TEST(HighLowWaters, FlatTideFillsTheListAndEndsTheRun) {
  const ActiveConstituents none;
  CountingProgress progress;
  const DayResult r = searchFirstDay(none, 1.25, 0, &progress);
  EXPECT_TRUE(r.listFull);
  ASSERT_EQ(r.events.size(), 36u);
  for (int i = 0; i < 36; ++i) {
    EXPECT_EQ(r.events[i].eventTime, 32.0 * i);
    EXPECT_EQ(r.events[i].eventHeight, 1.25);
  }
  // "LIMIT" replaces the count of the 36th event.
  ASSERT_GE(progress.log.size(), 3u);
  EXPECT_EQ(progress.log[progress.log.size() - 2], "events 35");
  EXPECT_EQ(progress.log.back(), "limit");
}

// Every sampled slope sum of the coarse walk and of each search start reports 250 terms with a
// counter that runs on across sums; refinement samples report nothing.
TEST(HighLowWaters, ProgressReportsOfTheSearch) {
  const HalfDegreeTide tide(0);
  CountingProgress progress;
  const DayResult r = searchFirstDay(eventSetOf(tide), 0, 0, &progress);
  ASSERT_EQ(r.events.size(), 5u);
  EXPECT_EQ(progress.log, (std::vector<std::string>{"phase 3", "events 0", "events 1", "events 2", "events 3",
                                                    "events 4", "events 5"}));
  EXPECT_EQ(progress.count("search"), 5);
  // Sums: the search start at 0 (the event itself), then four searches of a start and 11 steps
  // each before the sign changes.
  const int sums = 1 + 4 * 12;
  EXPECT_EQ(progress.count("slope"), sums * 250);
  for (std::size_t i = 0; i < progress.slopeTerms.size(); ++i) ASSERT_EQ(progress.slopeTerms[i], i + 1.0);
}

TEST(HighLowWaters, EventTimesAreOnTheHalfMinute) {
  HalfDegreeTide tide(0);
  tide.harmonics.eventPhase[1] = 37.3;
  tide.table.speed[1] = 0.4830684;
  for (double offset : {0.0, 60.0}) {
    const DayResult r = searchFirstDay(eventSetOf(tide), 0, offset);
    ASSERT_FALSE(r.events.empty());
    for (const TideEvent& e : r.events) EXPECT_EQ(std::fmod(e.eventTime * 2, 1.0), 0) << e.eventTime;
  }
}

}  // namespace
}  // namespace engine
