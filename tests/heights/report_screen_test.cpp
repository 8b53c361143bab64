// The heights report's pages, keys and printer, driven through F5's parameters screen.
#include "heights/report_screen.h"

#include <gtest/gtest.h>

#include "heights/heights_report.h"
#include "heights_fixture.h"
#include "shell/error_handling.h"
#include "support/screen_harness.h"

namespace heights {
namespace {

using testing_support::HarnessOptions;
using testing_support::ScreenHarness;

std::unique_ptr<ScreenHarness> harness(const std::string& keys, HarnessOptions options = {}) {
  auto h = std::make_unique<ScreenHarness>(keys, options);
  heights_test::setUpPort(h->state);
  heights_test::fillHeights(h->state);
  heights_test::fillHarmonics(h->state);
  std::filesystem::create_directories(h->driveC() / "TIDEDATA");
  return h;
}

TEST(ReportScreen, StartUpReportIsOnePageEndingWithTheDayTwoLabel) {
  auto h = harness("ENTER");
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->text(6, 5, 45), "     HEIGHTS AT 60 MINUTE INTERVALS (METRES).");
  EXPECT_EQ(h->text(7, 6, 34), "DAY 1 05/06/1994 TIME ZONE GMT    ");
  EXPECT_EQ(h->text(8, 5, 11), " 0000  1.00");
  EXPECT_EQ(h->text(28, 5, 11), " 2000  3.00");  // 21 rows in the first column
  EXPECT_EQ(h->text(8, 23, 11), " 2100  3.10");
  EXPECT_EQ(h->text(10, 23, 11), " 2300  3.30");
  EXPECT_EQ(h->text(11, 24, 16), "DAY 2 06/06/1994");
  EXPECT_EQ(h->text(12, 23, 11), std::string(11, ' '));
  EXPECT_EQ(h->text(30, 5, 46), "F for output file. Any other key to continue. ");

  auto h2 = harness("ENTER X");  // no individual time set: the report ends
  EXPECT_TRUE(h2->run(runHeightsReport));
  EXPECT_EQ(h2->row(8), std::string(80, ' '));
  EXPECT_EQ(h2->state.report.reportLines[1], "");
}

TEST(ReportScreen, DaylightSavingAndPrinterChangeTheHeaderAndPrompt) {
  auto h = harness("ENTER");
  h->state.options.daylightSavingMinutes = 60;
  h->state.printerPresent = 1;
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->text(7, 6, 70), "DAY 1 05/06/1994 TIME ZONE GMT   PLUS  60 MINUTES DAYLIGHT SAVING TIME");
  EXPECT_EQ(h->text(30, 5, 64), "F for output file. P to print values. Any other key to continue.");
}

TEST(ReportScreen, ThreeDaysEveryTenMinutesTakeSixPages) {
  auto setUp = [](ScreenHarness& h) {
    h.state.options.dayCount = 3;
    h.state.reportParams.endDay = 3;
  };
  // Interval field: DOWN x4, then RIGHT steps 60 to 10.
  const std::string toTen = "DOWN DOWN DOWN DOWN RIGHT ENTER";
  auto h = harness(toTen + " X X X X X");
  setUp(*h);
  EXPECT_FALSE(h->run(runHeightsReport));
  // Page 6 begins at place 421, 130 places after day 3's 0000 (day 3's label is place 290).
  EXPECT_EQ(h->text(7, 6, 16), "DAY 3 07/06/1994");
  EXPECT_EQ(h->text(8, 5, 5), " 2140");
  EXPECT_EQ(h->text(21, 5, 5), " 2350");
  EXPECT_EQ(h->text(22, 5, 5), "     ");

  auto h2 = harness(toTen + " X X X X X X");
  setUp(*h2);
  EXPECT_TRUE(h2->run(runHeightsReport));
}

TEST(ReportScreen, IndividualPageShowsOnlyTheTimesInUse) {
  auto h = harness("ENTER X");
  h->state.reportParams.individualTimes[3] = {1, 600};
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->text(6, 5, 28), "INDIVIDUAL HEIGHTS (METRES).");
  EXPECT_EQ(h->text(7, 5, 15), "TIME ZONE GMT  ");
  EXPECT_EQ(h->text(8, 5, 36), "05/06/1994  TIME  0600  HEIGHT -0.75");
  EXPECT_EQ(h->row(9), std::string(80, ' '));
}

TEST(ReportScreen, PrintsOnlyWithAPrinterAndWaitsOnTheFirstPage) {
  auto h = harness("ENTER P");  // no printer: P goes on like any key
  EXPECT_TRUE(h->run(runHeightsReport));
  EXPECT_EQ(h->printed(), "");

  auto h2 = harness("ENTER P");
  h2->state.printerPresent = 1;
  h2->console().openPrinter();
  EXPECT_FALSE(h2->run(runHeightsReport));
  EXPECT_TRUE(h2->printed().starts_with("TITLE ONE\r\n"));
  EXPECT_TRUE(h2->printed().ends_with("\f\r\n"));
  EXPECT_EQ(h2->text(8, 5, 11), " 0000  1.00");  // still the first page
}

TEST(ReportScreen, FWritesTheFileAndPromptsAgain) {
  auto h = harness("ENTER F ENTER");
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_TRUE(std::filesystem::exists(h->driveC() / "TIDEDATA" / "KV0123.OUT"));
  EXPECT_EQ(h->text(15, 5, 44), R"(Output file C:\TIDEDATA\KV0123.OUT complete.)");
  EXPECT_EQ(h->text(30, 5, 45), "F for output file. Any other key to continue.");

  // From the individual page, the key after the file shows that page again.
  auto h2 = harness("ENTER X F ENTER X");
  h2->state.reportParams.individualTimes[0] = {1, 600};
  EXPECT_FALSE(h2->run(runHeightsReport));
  EXPECT_EQ(h2->text(6, 5, 18), "INDIVIDUAL HEIGHTS");
}

TEST(ReportScreen, PrinterFailureShowsTheMessageAndReturnsToTheMenu) {
  HarnessOptions offLine;
  offLine.printerOffLine = true;
  auto h = harness("ENTER P", offLine);
  h->state.printerPresent = 1;
  EXPECT_FALSE(h->run(runHeightsReport));
  EXPECT_EQ(h->text(16, 5, 18), "Error detected. - ");
  EXPECT_EQ(h->text(28, 5, 38), " Press any key to return to main menu.");

  auto h2 = harness("ENTER P X", offLine);
  h2->state.printerPresent = 1;
  EXPECT_THROW(h2->run(runHeightsReport), shell::ReturnToMainMenu);
}

}  // namespace
}  // namespace heights
