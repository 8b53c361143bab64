#include "heights/report_list.h"

#include <cmath>

#include "engine/sample_layout.h"
#include "heights/report_text.h"
#include "shell/text_helpers.h"

namespace heights {

namespace {

constexpr const char* FiveBlanks = "     ";

// One half of the interval, carried into the next hour when the minutes pass 59.
double addHalfInterval(double time, double half) {
  time += half;
  if (shell::floorMod(time, 100) > 59) time += 40;
  return time;
}

}  // namespace

long reportSampleIndex(double day, double time) {
  const double hours = std::floor(time / 100);
  // time / 100 - hours holds the minutes as hundredths of the hour figure.
  return std::lround((day - 1) * engine::SamplesPerDay + hours * engine::SamplesPerHour +
                     (time / 100 - hours) * (100 / engine::SampleMinutes) + 1);
}

std::string dayLabel(const shell::GraphState& graph, double day) {
  // Unlike the report's other dates, the label's year has no picture: no leading blank
  // before a year below 1000.
  const shell::DayDate& d = reportDayDate(graph, day);
  return "DAY " + bareNumber(day) + " " + shell::twoDigitTextOf(d.day) + "/" + shell::twoDigitTextOf(d.month) + "/" +
         bareNumber(d.year);
}

bool isReportEntry(const std::string& line) { return line > FiveBlanks; }
bool isDayLabel(const std::string& line) { return !line.empty() && line.front() == 'D'; }

void buildReportList(shell::SessionState& state) {
  const shell::HeightReportParams& p = state.reportParams;
  shell::ReportList& list = state.report;
  const double unitFactor = state.options.unitFactor;

  const double first = static_cast<double>(reportSampleIndex(p.startDay, p.startTime));
  const double last = static_cast<double>(reportSampleIndex(p.endDay, p.endTime));
  list.reportLineCount = std::floor(((last - first) / p.intervalMinutes) * 10) + 1;

  for (long place = 1; place <= shell::ReportListCapacity; ++place) {
    list.reportLines[place] = FiveBlanks;
    list.reportHeights[place] = 0;
  }

  double day = p.startDay, time = p.startTime;
  for (long place = 1; place <= shell::ReportListCapacity; ++place) {
    const bool pastEnd = (p.endTime < time && !(p.endDay > day)) || p.endDay < day;
    if (pastEnd) continue;
    list.reportLines[place] = shell::signedTimeTextOf(time);
    list.reportHeights[place] = state.results.heights[reportSampleIndex(day, time)] * unitFactor;

    time = addHalfInterval(time, p.intervalMinutes / 2);
    time = addHalfInterval(time, p.intervalMinutes / 2);
    if (time > 2350) {
      // Midnight passed: the next place is the new day's label, even when the list ends here.
      // A fourth day is counted but has no date to show.
      time -= 2400;
      day += 1;
      ++place;
      if (day != 4) list.reportLines[place] = dayLabel(state.graph, day);
      list.reportLineCount += 1;
      list.reportHeights[place] = 0;
    }
  }
}

}  // namespace heights
