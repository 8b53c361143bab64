#include "heights/report_list.h"

#include <gtest/gtest.h>

#include "heights_fixture.h"

namespace heights {
namespace {

class ReportList : public ::testing::Test {
 protected:
  void SetUp() override {
    heights_test::setUpPort(s);
    // Sample k holds k, so each stored height names the sample it came from.
    for (long k = 1; k <= engine::HeightSampleCount; ++k) s.results.heights[k] = k;
  }
  void build(double startDay, double startTime, double endDay, double endTime, double interval) {
    s.reportParams.startDay = startDay, s.reportParams.startTime = startTime;
    s.reportParams.endDay = endDay, s.reportParams.endTime = endTime;
    s.reportParams.intervalMinutes = interval;
    buildReportList(s);
  }
  const std::string& line(long p) const { return s.report.reportLines[p]; }
  double height(long p) const { return s.report.reportHeights[p]; }
  shell::SessionState s;
};

TEST_F(ReportList, StartUpOneDayEndsWithTheDayTwoLabel) {
  build(1, 0, 1, 2350, 60);
  for (long h = 0; h < 24; ++h) {
    EXPECT_EQ(line(h + 1), (h < 10 ? " 0" : " ") + std::to_string(h) + "00");
    EXPECT_EQ(height(h + 1), 6 * h + 1);
  }
  EXPECT_EQ(line(25), "DAY 2 06/06/1994");
  EXPECT_EQ(height(25), 0);
  EXPECT_EQ(line(26), "     ");
  EXPECT_EQ(line(436), "     ");
  EXPECT_EQ(s.report.reportLineCount, 25);
}

TEST_F(ReportList, ThreeDaysEveryTenMinutesFill435Places) {
  s.options.dayCount = 3;
  build(1, 0, 3, 2350, 10);
  EXPECT_EQ(s.report.reportLineCount, 435);
  EXPECT_EQ(line(144), " 2350");
  EXPECT_EQ(line(145), "DAY 2 06/06/1994");
  EXPECT_EQ(line(146), " 0000");
  EXPECT_EQ(height(146), 145);  // day 2 at 0000 is the sample after day 1 at 2350
  EXPECT_EQ(line(290), "DAY 3 07/06/1994");
  EXPECT_EQ(line(434), " 2350");
  EXPECT_EQ(height(434), 432);
  EXPECT_EQ(line(435), "     ");  // the fourth day is counted but has no label
  EXPECT_EQ(line(436), "     ");
}

TEST_F(ReportList, LabelYearHasNoPicture) {
  // The report's dates give the year four columns; the label gives it bare.
  s.graph.dayDates[1] = {6, 6, 999};
  build(1, 0, 1, 2350, 60);
  EXPECT_EQ(line(25), "DAY 2 06/06/999");
}

TEST_F(ReportList, HalfIntervalsCarryIntoTheNextHour) {
  build(1, 0, 2, 100, 50);
  const char* expected[] = {" 0000", " 0050", " 0140", " 0230"};
  for (long p = 1; p <= 4; ++p) EXPECT_EQ(line(p), expected[p - 1]);
  // ... 2230, 2320, then the next day at 0010.
  EXPECT_EQ(line(29), " 2320");
  EXPECT_EQ(line(30), "DAY 2 06/06/1994");
  EXPECT_EQ(line(31), " 0010");
  EXPECT_EQ(height(31), 146);
  EXPECT_EQ(line(32), " 0100");
  EXPECT_EQ(line(33), "     ");

  build(1, 1050, 1, 1400, 60);
  EXPECT_EQ(line(1), " 1050");
  EXPECT_EQ(line(2), " 1150");  // not 1210: the carry follows each half
  EXPECT_EQ(line(4), " 1350");
  EXPECT_EQ(line(5), "     ");
  EXPECT_EQ(s.report.reportLineCount, 4);
}

TEST_F(ReportList, HeightsAreInTheDisplayUnit) {
  s.options.unitFactor = 3.28;
  build(2, 0, 2, 0, 60);
  EXPECT_DOUBLE_EQ(height(1), 145 * 3.28);
  EXPECT_EQ(s.report.reportLineCount, 1);
}

}  // namespace
}  // namespace heights
