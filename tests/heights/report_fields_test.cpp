#include "heights/report_fields.h"

#include <gtest/gtest.h>

namespace heights {
namespace {

TEST(ReportFields, TimeStepsCarryAndWrap) {
  struct Case {
    double (*step)(double);
    double from, to;
  } cases[] = {
      {nextReportTime, 50, 100},     {nextReportTime, 1210, 1220}, {nextReportTime, 2350, 0},
      {previousReportTime, 100, 50}, {previousReportTime, 0, 2350}, {previousReportTime, 1220, 1210},
      {nextHour, 2359, 59},          {nextHour, 905, 1005},         {previousHour, 30, 2330},
      {nextMinute, 1259, 1200},      {previousMinute, 1200, 1259},  {nextMinute, 1234, 1235},
  };
  for (const Case& c : cases) EXPECT_EQ(c.step(c.from), c.to) << "from " << c.from;
}

TEST(ReportFields, FieldStepsWrapAround) {
  shell::HeightReportParams p;
  p.startDay = 3;
  stepReportField(p, {16, 35}, +1);
  EXPECT_EQ(p.startDay, 1);
  stepReportField(p, {16, 35}, -1);
  EXPECT_EQ(p.startDay, 3);

  p.endTime = 2350;  // the day stays when the time wraps
  stepReportField(p, {22, 35}, +1);
  EXPECT_EQ(p.endTime, 0);
  EXPECT_EQ(p.endDay, 1);

  p.intervalMinutes = 60;
  stepReportField(p, {24, 35}, +1);
  EXPECT_EQ(p.intervalMinutes, 10);
  stepReportField(p, {24, 35}, -1);
  EXPECT_EQ(p.intervalMinutes, 60);

  // Individual time 3: its day, then hours and minutes apart.
  stepReportField(p, {20, 66}, -1);
  stepReportField(p, {22, 66}, -1);
  stepReportField(p, {24, 66}, -1);
  EXPECT_EQ(p.individualTimes[2].day, 3);
  EXPECT_EQ(p.individualTimes[2].time, 2359);
  EXPECT_EQ(p.individualTimes[1].time, 0);
  EXPECT_EQ(p.individualTimes[3].day, 1);
}

TEST(ReportFields, CursorVisitsSeventeenFieldsInOrder) {
  EXPECT_EQ(nextReportCursor({24, 35}), (ReportCursor{20, 52}));  // interval -> time 1's day
  EXPECT_EQ(nextReportCursor({24, 52}), (ReportCursor{20, 59}));
  EXPECT_EQ(nextReportCursor({24, 73}), (ReportCursor{16, 35}));
  EXPECT_EQ(previousReportCursor({16, 35}), (ReportCursor{24, 73}));
  ReportCursor c = FirstReportField;
  for (int i = 0; i < 17; ++i) c = nextReportCursor(c);
  EXPECT_EQ(c, FirstReportField);
}

TEST(ReportFields, CheckGivesTheFirstProblemOnly) {
  struct Case {
    double startDay, startTime, endDay, endTime, individualDay, dayCount;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {1, 0, 1, 2350, 1, 1, nullptr},
      {1, 0, 2, 0, 1, 1, nullptr},  // midnight after the last day
      {1, 0, 2, 10, 1, 1, "End time too late."},
      {1, 0, 3, 0, 1, 1, "End time too late."},
      {3, 0, 3, 0, 1, 2, "Start time too late."},
      {3, 1200, 1, 1300, 1, 2, "End time before start."},  // tested before the start day
      {1, 1200, 1, 1100, 1, 1, "End time before start."},
      {1, 2300, 2, 100, 1, 2, nullptr},
      {1, 0, 1, 2350, 3, 2, "An individual time is too late."},  // even at 0000
  };
  for (const Case& c : cases) {
    // Built here rather than in a helper returning the struct: g++ 12 then miscompiles the
    // default value of the individual times elsewhere in this file.
    shell::HeightReportParams p;
    p.startDay = c.startDay, p.startTime = c.startTime, p.endDay = c.endDay, p.endTime = c.endTime;
    p.individualTimes[3].day = c.individualDay;
    const auto problem = reportParameterProblem(p, c.dayCount);
    if (c.message)
      EXPECT_EQ(problem.value_or("none"), c.message);
    else
      EXPECT_FALSE(problem) << *problem;
  }
}

}  // namespace
}  // namespace heights
