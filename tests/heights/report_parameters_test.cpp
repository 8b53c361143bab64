// The parameters screen of F5, driven by keys on a headless console.
#include "heights/report_parameters.h"

#include <gtest/gtest.h>

#include "heights/heights_report.h"
#include "heights_fixture.h"
#include "support/screen_harness.h"

namespace heights {
namespace {

using testing_support::ScreenHarness;

std::unique_ptr<ScreenHarness> harness(const std::string& keys) {
  auto h = std::make_unique<ScreenHarness>(keys);
  heights_test::setUpPort(h->state);
  heights_test::fillHeights(h->state);
  return h;
}

TEST(ReportParametersScreen, ShowsTheParametersWithTheMarkerOnTheStartDay) {
  auto h = harness("");
  h->state.reportParams.individualTimes[1] = {2, 1234};
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->text(6, 20, 43), "PARAMETERS FOR DISPLAY OF PREDICTED HEIGHTS");
  EXPECT_EQ(h->text(14, 5, 19), "DAY  1 = 31/12/1999");
  EXPECT_EQ(h->text(16, 5, 20), "Start on day      1 ");
  EXPECT_EQ(h->text(18, 5, 19), "Start time     0000");
  EXPECT_EQ(h->text(22, 5, 19), "End time       2350");
  EXPECT_EQ(h->text(24, 5, 25), "Time interval (mins)  60 ");
  EXPECT_EQ(h->text(18, 53, 21), "1      2      3     4");
  EXPECT_EQ(h->text(20, 45, 18), "DAY     1      2  ");
  EXPECT_EQ(h->text(22, 44, 19), "HOURS    0      12 ");
  EXPECT_EQ(h->text(24, 44, 19), "MINS.    0      34 ");
  EXPECT_EQ(h->text(26, 42, 21), "TIMES->   0000   1234");
  EXPECT_EQ(h->text(16, 35, 1), "<");
  EXPECT_EQ(h->console().textAttributeAt(16, 35), 15);
  // The double rule between the halves and the individual-times grid.
  auto& c = h->console();
  EXPECT_EQ(c.pixel(c.mapX(40), c.mapY(8)), 7);
  EXPECT_EQ(c.pixel(c.mapX(56), c.mapY(8)), 7);
  EXPECT_EQ(c.pixel(c.mapX(60), c.mapY(12.1)), 7);
}

TEST(ReportParametersScreen, ArrowsEditTheFieldUnderTheMarker) {
  auto h = harness("DOWN RIGHT RIGHT DOWN DOWN LEFT");  // start time +20, end time -10
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->state.reportParams.startTime, 20);
  EXPECT_EQ(h->state.reportParams.endTime, 2340);
  EXPECT_EQ(h->text(18, 19, 5), " 0020");
  EXPECT_EQ(h->console().textAttributeAt(18, 20), 15);
  EXPECT_EQ(h->text(22, 19, 5), " 2340");
  EXPECT_EQ(h->text(16, 35, 1), " ");
  EXPECT_EQ(h->text(18, 35, 1), " ");
  EXPECT_EQ(h->text(22, 35, 1), "<");
}

TEST(ReportParametersScreen, IndividualHoursAndMinutesRedrawTheirTime) {
  // Down to individual time 1's hours, one hour on; its minutes, one minute back.
  auto h = harness("DOWN DOWN DOWN DOWN DOWN DOWN RIGHT DOWN LEFT");
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->state.reportParams.individualTimes[0].time, 159);
  EXPECT_EQ(h->text(22, 52, 3), " 1 ");
  EXPECT_EQ(h->text(24, 52, 4), " 59 ");
  EXPECT_EQ(h->text(26, 51, 5), " 0159");
  EXPECT_EQ(h->console().textAttributeAt(26, 52), 15);
}

TEST(ReportParametersScreen, RefusedParametersShowAMessageUntilTheNextArrow) {
  auto h = harness("ENTER");
  h->state.reportParams.startTime = 1200;
  h->state.reportParams.endTime = 1100;
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->text(28, 5, 22), "End time before start.");
  EXPECT_EQ(h->console().textAttributeAt(28, 5), 15);
  EXPECT_EQ(h->state.errorContext, shell::ErrorContext::None);  // still on this screen

  auto h2 = harness("ENTER UP");
  h2->state.reportParams.startTime = 1200;
  h2->state.reportParams.endTime = 1100;
  EXPECT_FALSE(h2->run(runHeightsReport));
  EXPECT_EQ(h2->text(28, 5, 42), std::string(42, ' '));
  auto& c = h2->console();
  const int rowMiddle = 27 * 16 + 8;  // text row 28, which the blanks cross
  EXPECT_EQ(c.pixel(c.mapX(40), rowMiddle), 7);
  EXPECT_EQ(c.pixel(c.mapX(40.5), rowMiddle), 7);
  EXPECT_EQ(h2->text(24, 73, 1), "<");  // UP from the first field wraps to the last
}

TEST(ReportParametersScreen, AcceptedParametersSetTheHeightsContextAndShowTheReport) {
  auto h = harness("ENTER");
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->state.errorContext, shell::ErrorContext::Heights);
  EXPECT_EQ(h->text(8, 5, 5), " 0000");
}

}  // namespace
}  // namespace heights
