#include "heights/report_fields.h"

#include <algorithm>
#include <cmath>

#include "shell/text_helpers.h"

namespace heights {

namespace {

std::size_t orderOf(ReportCursor cursor) {
  auto it = std::find(ReportCursorOrder.begin(), ReportCursorOrder.end(), cursor);
  return it == ReportCursorOrder.end() ? 0 : static_cast<std::size_t>(it - ReportCursorOrder.begin());
}

double stepDay(double day, int direction) {
  if (direction > 0) return day >= 3 ? 1 : day + 1;
  return day <= 1 ? 3 : day - 1;
}

double stepInterval(double minutes, int direction) {
  if (direction > 0) return minutes >= 60 ? 10 : minutes + 10;
  return minutes <= 10 ? 60 : minutes - 10;
}

// The minutes of hh x 100 + mm as the fractional part of time / 100.
double minutesOf(double time) { return (time / 100 - std::floor(time / 100)) * 100; }

}  // namespace

ReportCursor nextReportCursor(ReportCursor cursor) {
  return ReportCursorOrder[(orderOf(cursor) + 1) % ReportCursorOrder.size()];
}

ReportCursor previousReportCursor(ReportCursor cursor) {
  return ReportCursorOrder[(orderOf(cursor) + ReportCursorOrder.size() - 1) % ReportCursorOrder.size()];
}

int individualIndex(ReportCursor cursor) { return cursor.column < 52 ? -1 : (cursor.column - 52) / 7; }

double nextReportTime(double time) {
  if (time == 2350) return 0;  // the day is not changed
  return minutesOf(time) == 50 ? time + 50 : time + 10;
}

double previousReportTime(double time) {
  if (time == 0) return 2350;
  return minutesOf(time) == 0 ? time - 50 : time - 10;
}

double nextHour(double time) { return std::floor(time / 100) == 23 ? time - 2300 : time + 100; }
double previousHour(double time) { return std::floor(time / 100) == 0 ? time + 2300 : time - 100; }
double nextMinute(double time) { return shell::floorMod(time, 100) == 59 ? time - 59 : time + 1; }
double previousMinute(double time) { return shell::floorMod(time, 100) == 0 ? time + 59 : time - 1; }

void stepReportField(shell::HeightReportParams& params, ReportCursor cursor, int direction) {
  const bool up = direction > 0;
  const int k = individualIndex(cursor);
  if (k >= 0) {
    shell::IndividualTime& t = params.individualTimes[static_cast<std::size_t>(k)];
    if (cursor.row == 20) t.day = stepDay(t.day, direction);
    if (cursor.row == 22) t.time = up ? nextHour(t.time) : previousHour(t.time);
    if (cursor.row == 24) t.time = up ? nextMinute(t.time) : previousMinute(t.time);
    return;
  }
  switch (cursor.row) {
    case 16: params.startDay = stepDay(params.startDay, direction); break;
    case 18: params.startTime = up ? nextReportTime(params.startTime) : previousReportTime(params.startTime); break;
    case 20: params.endDay = stepDay(params.endDay, direction); break;
    case 22: params.endTime = up ? nextReportTime(params.endTime) : previousReportTime(params.endTime); break;
    case 24: params.intervalMinutes = stepInterval(params.intervalMinutes, direction); break;
    default: break;
  }
}

std::optional<std::string_view> reportParameterProblem(const shell::HeightReportParams& p, double dayCount) {
  if (p.endDay < p.startDay || (p.endDay == p.startDay && p.endTime < p.startTime))
    return "End time before start.";
  if (p.startDay > dayCount) return "Start time too late.";
  // The last height may be midnight after the last day, given as the next day at 0000.
  if (p.endDay > dayCount + 1 || (p.endDay > dayCount && p.endTime != 0)) return "End time too late.";
  for (const shell::IndividualTime& t : p.individualTimes)
    if (t.day > dayCount) return "An individual time is too late.";
  return std::nullopt;
}

}  // namespace heights
