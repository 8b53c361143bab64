#include "engine/run_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixtures.h"

namespace engine {
namespace {

constexpr double Jan2000 = 730548;

std::vector<std::string> dayAndPhaseReports(const CountingProgress& progress) {
  std::vector<std::string> out;
  for (const std::string& s : progress.log)
    if (s.rfind("events", 0) != 0) out.push_back(s);
  return out;
}

TEST(RunEngine, OneDayPassPerPredictedDay) {
  struct Case {
    double dayCount;
    int passes;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{0, 1}, Case{4, 1}}) {
    SCOPED_TRACE(testing::Message() << "dayCount " << c.dayCount);
    const HalfDegreeTide tide;
    PredictionResults results;
    results.heights.fill(-9);
    CountingProgress progress;
    EXPECT_FALSE(runEngine(tide.table, tide.harmonics, Jan2000, c.dayCount, 0, results, &progress));
    std::vector<std::string> expected;
    for (int d = 1; d <= c.passes; ++d)
      for (const char* s : {"day ", "phase 1", "phase 2", "phase 3"})
        expected.push_back(std::string(s) == "day " ? s + std::to_string(d) : s);
    expected.push_back("finished");
    EXPECT_EQ(dayAndPhaseReports(progress), expected);
    EXPECT_NE(results.heights[145 * c.passes], -9);
    if (c.passes < 3) {
      EXPECT_EQ(results.heights[145 * c.passes + 1], -9);
    }
  }
}

// The 12-hour tide over three days: events carry on from one day pass to the next, each pass
// ending at its first event past its window, and the list runs on past the last day.
TEST(RunEngine, ThreeDaysOfAHalfDegreeTide) {
  const HalfDegreeTide tide(0.5);
  PredictionResults results;
  results.tideEvents[20] = {99, 99};  // an earlier prediction's event
  ASSERT_FALSE(runEngine(tide.table, tide.harmonics, Jan2000, 3, 0, results, nullptr));
  const double times[] = {0, 359.5, 720, 1079.5, 1440, 1799.5, 2160, 2519.5, 2880, 3239.5, 3600, 3959.5, 4320};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(results.tideEvents[i + 1].eventTime, times[i]) << i;
  // 4320's floor is inside day 3's window (base 2900 + 1439), so one more is found.
  EXPECT_EQ(results.tideEvents[14].eventTime, 4679.5);
  EXPECT_EQ(results.tideEvents[15].eventTime, 0);
  EXPECT_EQ(results.tideEvents[20].eventTime, 0);  // the list is re-created for every run
  EXPECT_EQ(results.heights[1], 1.5);
  EXPECT_NEAR(results.heights[435], 0.5 + std::cos(4340 * 0.5 * DegreesToRadians), 1e-12);
}

// A 160-minute event tide fills the list during day pass 2 of a three-day prediction: the run
// ends there, day 3's heights keep what was there before, and the closing report still comes.
TEST(RunEngine, FullListEndsTheRunEarly) {
  HalfDegreeTide tide;
  tide.harmonics.eventAmplitude[1] = 0;
  tide.table.speed[2] = 2.25;
  tide.harmonics.eventAmplitude[2] = 1;
  PredictionResults results;
  results.heights.fill(-9);
  CountingProgress progress;
  EXPECT_TRUE(runEngine(tide.table, tide.harmonics, Jan2000, 3, 0, results, &progress));
  const std::vector<std::string> reports = dayAndPhaseReports(progress);
  EXPECT_NE(std::find(reports.begin(), reports.end(), "day 2"), reports.end());
  EXPECT_EQ(std::find(reports.begin(), reports.end(), "day 3"), reports.end());
  EXPECT_EQ(progress.log[progress.log.size() - 2], "limit");
  EXPECT_EQ(progress.log.back(), "finished");
  EXPECT_GT(results.tideEvents[36].eventTime, 1440);
  EXPECT_LT(results.tideEvents[36].eventTime, 2890);
  EXPECT_NE(results.heights[290], -9);
  for (long k = 291; k <= HeightSampleCount; ++k) ASSERT_EQ(results.heights[k], -9) << k;
}

// The observer only watches: a run with it and one without leave the same results, and the
// slope-term counter runs on across the day passes.
TEST(RunEngine, ProgressDoesNotChangeResults) {
  HalfDegreeTide tide(1);
  tide.table.doodsonCode[3] = "BZZZZZZ";
  tide.table.nodalCode[3] = "ZZZZZBZZ";
  tide.table.speed[3] = 0.4830684;
  tide.harmonics.heightAmplitude[3] = 0.4;
  tide.harmonics.heightPhase[3] = 123;
  tide.harmonics.eventAmplitude[3] = 0.35;
  tide.harmonics.eventPhase[3] = 120;
  PredictionResults quiet, watched;
  CountingProgress progress;
  runEngine(tide.table, tide.harmonics, Jan2000, 3, 60, quiet, nullptr);
  runEngine(tide.table, tide.harmonics, Jan2000, 3, 60, watched, &progress);
  for (long k = 1; k <= HeightSampleCount; ++k) ASSERT_EQ(quiet.heights[k], watched.heights[k]) << k;
  for (long i = 1; i <= TideEventCapacity; ++i) {
    ASSERT_EQ(quiet.tideEvents[i].eventTime, watched.tideEvents[i].eventTime) << i;
    ASSERT_EQ(quiet.tideEvents[i].eventHeight, watched.tideEvents[i].eventHeight) << i;
  }
  EXPECT_EQ(quiet.moonAgeDays, 24);
  EXPECT_EQ(progress.count("constituent"), 3 * 250);
  EXPECT_EQ(progress.count("height"), 3 * 145);
  for (std::size_t i = 0; i < progress.slopeTerms.size(); ++i) ASSERT_EQ(progress.slopeTerms[i], i + 1.0);
}

}  // namespace
}  // namespace engine
