#include "heights/report_parameters.h"

#include <cmath>
#include <string>

#include "shell/frame.h"
#include "shell/text_helpers.h"

namespace heights {

namespace {

using platform::Point;
using shell::generalNumber;
using shell::signedTimeTextOf;

constexpr int Highlight = 15;
constexpr std::array<int, 4> IndividualColumns{52, 59, 66, 73};

std::string hoursText(double time) { return generalNumber(std::floor(time / 100)); }
std::string minutesText(double time) { return generalNumber(shell::floorMod(time, 100)); }

void line(platform::Console& console, double x1, double y1, double x2, double y2) {
  console.drawLine(Point{x1, y1}, Point{x2, y2});
}

void drawRules(platform::Console& console) {
  line(console, 1.5, 16, 79.5, 16);
  line(console, 1.5, 15.8, 79.5, 15.8);
  drawReportDivider(console);
  for (double x : {50.0, 56.0, 63.0, 70.0}) line(console, x, 3.2, x, 13.6);
  line(console, 40.5, 13.6, 79.5, 13.6);
  line(console, 40.5, 3.2, 79.5, 3.2);
  line(console, 50, 12.1, 79.5, 12.1);
  line(console, 50, 5.8, 79.5, 5.8);
}

// Redraws the value of the field under the cursor in the highlight colour.
void redrawField(platform::Console& console, const shell::HeightReportParams& p, ReportCursor cursor) {
  const int k = individualIndex(cursor);
  if (k >= 0) {
    const shell::IndividualTime& t = p.individualTimes[static_cast<std::size_t>(k)];
    const int column = IndividualColumns[static_cast<std::size_t>(k)];
    if (cursor.row == 20) {
      shell::printInColour(console, 20, column, generalNumber(t.day), Highlight);
      return;
    }
    shell::printInColour(console, cursor.row, column, cursor.row == 22 ? hoursText(t.time) : minutesText(t.time),
                         Highlight);
    shell::printInColour(console, 26, column - 1, signedTimeTextOf(t.time), Highlight);
    return;
  }
  switch (cursor.row) {
    case 16: shell::printInColour(console, 16, 22, generalNumber(p.startDay), Highlight); break;
    case 18: shell::printInColour(console, 18, 19, signedTimeTextOf(p.startTime), Highlight); break;
    case 20: shell::printInColour(console, 20, 22, generalNumber(p.endDay), Highlight); break;
    case 22: shell::printInColour(console, 22, 19, signedTimeTextOf(p.endTime), Highlight); break;
    case 24: shell::printInColour(console, 24, 26, generalNumber(p.intervalMinutes), Highlight); break;
    default: break;
  }
}

void moveMarker(platform::Console& console, ReportCursor& cursor, ReportCursor to) {
  shell::printInColour(console, cursor.row, cursor.column, " ", Highlight);
  cursor = to;
  shell::printInColour(console, cursor.row, cursor.column, "<", Highlight);
}

}  // namespace

void drawReportDivider(platform::Console& console) {
  line(console, 40, 1.2, 40, 15.8);
  line(console, 40.5, 1.2, 40.5, 15.8);
}

void drawReportParameters(platform::Console& console, const shell::SessionState& state) {
  const shell::HeightReportParams& p = state.reportParams;
  const shell::PredictionDate& date = state.options.predictionDate;
  shell::printHeading(console, state);
  console.printAt(6, 20, "PARAMETERS FOR DISPLAY OF PREDICTED HEIGHTS");
  console.printAt(8, 5, "Select the required values for the options outlined below using the ");
  console.printAt(9, 5, "LEFT/RIGHT arrow keys to decrease/increase values.");
  console.printAt(10, 5, "Use DOWN arrow to move down the fields, UP arrow to move up.");
  console.printAt(11, 5, "Heights for individual times follow the time interval heights.");
  console.printAt(12, 5, "Continue pressing the DOWN arrow to reach them.");
  console.printAt(13, 5, "Press ENTER when all values are correct.");
  console.printAt(14, 5, "DAY  1 = " + shell::dateText(date.day, date.month, date.year));

  console.printAt(16, 5, "Start on day     ");
  console.printAt(16, 22, generalNumber(p.startDay));
  console.printAt(18, 5, "Start time    ");
  console.printAt(18, 19, signedTimeTextOf(p.startTime));
  console.printAt(20, 5, "End on day       ");
  console.printAt(20, 22, generalNumber(p.endDay));
  console.printAt(22, 5, "End time      ");
  console.printAt(22, 19, signedTimeTextOf(p.endTime));
  console.printAt(24, 5, "Time interval (mins) ");
  console.printAt(24, 26, generalNumber(p.intervalMinutes));

  console.printAt(16, 51, "INDIVIDUAL TIMES");
  constexpr std::array<int, 4> NumberColumns{53, 60, 67, 73};
  for (std::size_t k = 0; k < 4; ++k) console.printAt(18, NumberColumns[k], std::to_string(k + 1));
  console.printAt(20, 45, "DAY");
  console.printAt(22, 44, "HOURS");
  console.printAt(24, 44, "MINS.");
  console.printAt(26, 42, "TIMES->");
  for (std::size_t k = 0; k < 4; ++k) {
    const shell::IndividualTime& t = p.individualTimes[k];
    const int column = IndividualColumns[k];
    console.printAt(20, column, generalNumber(t.day));
    console.printAt(22, column, hoursText(t.time));
    console.printAt(24, column, minutesText(t.time));
    console.printAt(26, column - 1, signedTimeTextOf(t.time));
  }
  shell::printInColour(console, FirstReportField.row, FirstReportField.column, "<", Highlight);
  drawRules(console);
}

void increaseReportField(platform::Console& console, shell::HeightReportParams& params, ReportCursor cursor) {
  stepReportField(params, cursor, +1);
  redrawField(console, params, cursor);
}

void decreaseReportField(platform::Console& console, shell::HeightReportParams& params, ReportCursor cursor) {
  stepReportField(params, cursor, -1);
  redrawField(console, params, cursor);
}

void moveReportCursorDown(platform::Console& console, ReportCursor& cursor) {
  moveMarker(console, cursor, nextReportCursor(cursor));
}

void moveReportCursorUp(platform::Console& console, ReportCursor& cursor) {
  moveMarker(console, cursor, previousReportCursor(cursor));
}

bool checkReportParameters(platform::Console& console, const shell::HeightReportParams& params, double dayCount) {
  const auto problem = reportParameterProblem(params, dayCount);
  if (!problem) return false;
  console.setColor(Highlight);
  console.printAt(28, 5, std::string(31, ' '));
  console.printAt(28, 5, *problem);
  return true;
}

}  // namespace heights
