// The engine stands alone: this program links korvanel_engine and nothing else (no screen,
// no files, no SDL, no libpng), and no engine source reaches into another folder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/engine_fixtures.h"
#include "engine/run_engine.h"
#include "support/project_includes.h"

namespace {

TEST(EngineAlone, PredictsADayWithNothingButTheEngine) {
  const engine::HalfDegreeTide tide;
  engine::PredictionResults results;
  EXPECT_FALSE(engine::runEngine(tide.table, tide.harmonics, 730548, 1, 0, results, nullptr));
  // cos(0.5 degrees x minute): high water at 00:00 and 12:00, low at 06:00 and 18:00.
  for (long k : {1L, 19L, 37L, 73L, 145L})
    EXPECT_NEAR(results.heights[k], std::cos((k - 1) * 10 * 0.5 * engine::DegreesToRadians), 1e-9) << k;
  const double expectedTimes[] = {0, 360, 720, 1080, 1440};
  for (long i = 1; i <= 5; ++i) {
    EXPECT_NEAR(results.tideEvents[i].eventTime, expectedTimes[i - 1], 0.5) << i;
    EXPECT_NEAR(results.tideEvents[i].eventHeight, i % 2 ? 1 : -1, 1e-4) << i;  // half a minute off
  }
}

TEST(EngineAlone, NoEngineSourceIncludesAnotherFolder) {
  const int sources = testing_support::checkProjectIncludes(
      "engine", [](const std::string& header) { return header.rfind("engine/", 0) == 0; });
  EXPECT_GT(sources, 10);
}

}  // namespace
