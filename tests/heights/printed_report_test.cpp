#include "heights/printed_report.h"

#include <gtest/gtest.h>

#include "heights/report_list.h"
#include "heights_fixture.h"
#include "support/screen_harness.h"

namespace heights {
namespace {

using testing_support::ScreenHarness;

class PrintedReport : public ::testing::Test {
 protected:
  void SetUp() override {
    heights_test::setUpPort(h.state);
    heights_test::fillHeights(h.state);
    heights_test::fillHarmonics(h.state);
    h.console().openPrinter();
  }
  std::string print() {
    buildReportList(h.state);
    printHeightsReport(h.console(), h.state);
    return h.printed();
  }
  static constexpr const char* PortLines =
      "TITLE ONE\r\n"
      "TITLE TWO\r\n"
      "              ==============================================\r\n"
      "\r\n"
      "0123 SOMEPORT  NOWHERELAND\r\n"
      "LATITUDE   51 30 N   LONGITUDE     1   6 W\r\n";
  ScreenHarness h;
};

// 24 heights and the day-2 label: 25 places raised to 28, read down 4 columns of 7 rows.
TEST_F(PrintedReport, StartUpOneDayReport) {
  EXPECT_EQ(print(), std::string(PortLines) +
                         "TIME ZONE  GMT  \r\n"
                         "DAY 1 05/06/1994\r\n"
                         "\r\n"
                         "HEIGHTS AT 60  MINUTE INTERVALS (METRES).\r\n"
                         "\r\n"
                         "    0000   1.00         0700   1.70         1400   2.40         2100   3.10\r\n"
                         "    0100   1.10         0800   1.80         1500   2.50         2200   3.20\r\n"
                         "    0200   1.20         0900   1.90         1600   2.60         2300   3.30\r\n"
                         "    0300   1.30         1000   2.00         1700   2.70         DAY 2 06/06/1994  \r\n"
                         "    0400   1.40         1100   2.10         1800   2.80\r\n"
                         "    0500   1.50         1200   2.20         1900   2.90\r\n"
                         "    0600   1.60         1300   2.30         2000   3.00\r\n"
                         "\f\r\n");
}

// Four places are not raised; daylight saving adds an empty line; feet scale the table and
// the individual heights, which are summed for their own day and minute.
TEST_F(PrintedReport, DaylightSavingFeetAndIndividualHeights) {
  shell::SessionState& s = h.state;
  s.options.unitFactor = 3.28;
  s.options.daylightSavingMinutes = 60;
  s.options.dayCount = 2;
  s.portDetails.timeZone = -500;
  s.reportParams.startDay = 2, s.reportParams.startTime = 0;
  s.reportParams.endDay = 2, s.reportParams.endTime = 300;
  s.reportParams.individualTimes[0] = {2, 600};   // harmonic minute 1740: 870 + 90 degrees
  s.reportParams.individualTimes[2] = {1, 1230};  // harmonic minute 690: 345 degrees
  EXPECT_EQ(print(), std::string(PortLines) +
                         "TIME ZONE  -0500  PLUS  60 MINUTES DAYLIGHT SAVING TIME\r\n"
                         "\r\n"
                         "DAY 2 06/06/1994\r\n"
                         "\r\n"
                         "HEIGHTS AT 60  MINUTE INTERVALS (FEET).\r\n"
                         "\r\n"
                         "    0000  11.15         0100  11.48         0200  11.81         0300  12.14\r\n"
                         "\r\n"
                         "\r\n"
                         "INDIVIDUAL HEIGHTS\r\n"
                         "\r\n"
                         "06/06/1994  TIME  0600  HEIGHT -0.82\r\n"
                         "05/06/1994  TIME  1230  HEIGHT  3.99\r\n"
                         "\f\r\n");
}

}  // namespace
}  // namespace heights
