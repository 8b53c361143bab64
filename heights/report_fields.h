#pragma once
// The fields of the heights report parameters: their steps with wrap-around, the order in
// which the cursor visits them, and the check made on ENTER.  No screen here.
#include <array>
#include <optional>
#include <string_view>

#include "shell/session_state.h"

namespace heights {

// The cursor is the (row, column) of a field's "<" marker on the parameters screen.
struct ReportCursor {
  int row = 16, column = 35;
  bool operator==(const ReportCursor&) const = default;
};

inline constexpr ReportCursor FirstReportField{16, 35};
inline constexpr std::array<ReportCursor, 17> ReportCursorOrder{{
    {16, 35}, {18, 35}, {20, 35}, {22, 35}, {24, 35},  // start day, start time, end day, end time, interval
    {20, 52}, {22, 52}, {24, 52},                      // individual time 1: day, hours, minutes
    {20, 59}, {22, 59}, {24, 59},
    {20, 66}, {22, 66}, {24, 66},
    {20, 73}, {22, 73}, {24, 73},
}};

ReportCursor nextReportCursor(ReportCursor cursor);
ReportCursor previousReportCursor(ReportCursor cursor);

// Which individual time (0..3) a cursor in the right half addresses; -1 for the left half.
int individualIndex(ReportCursor cursor);

// One step of the field under the cursor: +1 for RIGHT, -1 for LEFT.
void stepReportField(shell::HeightReportParams& params, ReportCursor cursor, int direction);

// Clock times hh x 100 + mm.  Report times move by 10 minutes within the day; individual
// times have their hours and minutes stepped apart.
double nextReportTime(double time);
double previousReportTime(double time);
double nextHour(double time);
double previousHour(double time);
double nextMinute(double time);
double previousMinute(double time);

// The first message the parameters earn on ENTER, or none when they can be reported.
std::optional<std::string_view> reportParameterProblem(const shell::HeightReportParams& params, double dayCount);

}  // namespace heights
