#include "shell/session_state.h"

#include <gtest/gtest.h>

#include "shell/error_handling.h"
#include "support/screen_harness.h"

using testing_support::HarnessOptions;
using testing_support::ScreenHarness;

TEST(SessionState, StartUpValues) {
  HarnessOptions options;
  options.today = {12, 31, 1999};
  ScreenHarness h("", options);
  const auto& s = h.state;
  EXPECT_EQ(s.options.predictionDate.day, 31);
  EXPECT_EQ(s.options.predictionDate.month, 12);
  EXPECT_EQ(s.options.predictionDate.year, 1999);
  EXPECT_EQ(s.options.units, "M ");
  EXPECT_EQ(s.options.graphWindowHours, 24);
  EXPECT_EQ(s.daylightMode, 2);
  EXPECT_EQ(s.reportParams.endTime, 2350);
  EXPECT_EQ(s.portNames.size(), 400u);
  EXPECT_EQ(s.countryCodes.size(), 55u);
  EXPECT_EQ(s.blankText.size(), 42u);
  ASSERT_EQ(s.hourAxisLabels.size(), 146u);
  EXPECT_EQ(s.hourAxisLabels.substr(0, 6), "   1 2");
  EXPECT_EQ(s.hourAxisLabels.substr(46, 4), "23  ");   // hour 23, then the blank label of midnight
  EXPECT_EQ(s.hourAxisLabels.substr(144, 2), "  ");
}

TEST(SessionState, TablesRaiseIndexErrorOutsideTheirPlaces) {
  shell::SessionState s;
  EXPECT_THROW(s.countryCodes[56], engine::EngineError);
  EXPECT_THROW(s.portNames.at(0.0), engine::EngineError);
  try {
    s.results.tideEvents[37];
    FAIL();
  } catch (const engine::EngineError& e) {
    EXPECT_EQ(shell::programError(e).number, platform::err::IndexOutsideTable);
  }
}
