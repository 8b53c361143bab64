#include "heights/heights_file.h"

#include <cmath>

#include "engine/sample_layout.h"
#include "heights/report_list.h"
#include "heights/report_text.h"
#include "shell/frame.h"
#include "shell/text_helpers.h"

namespace heights {

namespace {

// An event's clock minutes as a time text, the minutes cut to whole ones.
std::string eventTimeText(double minutes) {
  const double hours = std::floor(minutes / 60);
  return shell::signedTimeTextOf(hours * 100 + (minutes / 60 - hours) * 60);
}

// One line of the day's high and low waters; `next` is the first event not yet written.
void writeHighLowWaterLine(const shell::SessionState& state, platform::PrintChannel& out, double day, long& next) {
  const auto& events = state.results.tideEvents;
  const double dayStart = (day - 1) * engine::MinutesPerDay;
  std::string line = reportDateText(state.graph, day) + " HW/LW ";
  for (; next <= static_cast<long>(events.size()) && events[next].eventTime < dayStart + engine::MinutesPerDay; ++next)
    line += "  " + eventTimeText(events[next].eventTime - dayStart) +
            shell::formatPicture(events[next].eventHeight * state.options.unitFactor, "###.##");
  out.text(line);
  out.lineEnd();
}

}  // namespace

std::string defaultHeightsFileName(const shell::SessionState& state) {
  std::string name = state.dataDirectory + "\\KV" + state.portNumber();
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name + ".OUT";
}

void writeHeightsLines(const shell::SessionState& state, platform::PrintChannel& out) {
  const shell::PredictionOptions& options = state.options;
  out.text(state.portNumber() + state.portName() +
           (options.unitFactor == 1 ? " HEIGHTS IN METRES " : " HEIGHTS IN FEET ") + "  DATE " +
           reportDateText(state.graph, 1) + "  TIME ZONE " + timeZoneText(state.portDetails.timeZone) +
           (options.daylightSavingMinutes != 0 ? daylightSavingText(options.daylightSavingMinutes) : " "));
  out.lineEnd();

  long next = 1;
  for (double day = 1; day <= 3 && day <= options.dayCount; ++day) writeHighLowWaterLine(state, out, day, next);

  const shell::ReportList& list = state.report;
  double day = state.reportParams.startDay;
  for (long place = 1; place <= static_cast<long>(list.reportLineCount); ++place) {
    const std::string& line = list.reportLines[place];
    if (!isReportEntry(line) || isDayLabel(line)) {
      ++day;
      continue;
    }
    out.text(reportDateText(state.graph, day) + ",");
    out.nextZone();
    out.text(line + "," + shell::formatPicture(list.reportHeights[place], "##.##"));
    out.lineEnd();
  }
}

void writeHeightsFile(shell::Machine& machine, const shell::SessionState& state) {
  platform::Console& console = machine.console;
  console.clearScreen();
  shell::drawFrame(console);
  shell::printHeading(console, state);

  const std::string defaultName = defaultHeightsFileName(state);
  console.printAt(6, 5, "KORVANEL generates a default file name based upon the port number and");
  console.printAt(7, 5, "places it in the current data directory, but you may enter your own");
  console.printAt(8, 5, "alternative, including a path description.");
  console.printAt(9, 5, "An existing file with the same name will be overwritten.");
  console.printAt(11, 5, "Default filename is :- " + defaultName);
  console.printAt(12, 5, "Enter Filename for output file of generated heights or just Enter to");
  console.printAt(13, 5, "use default filename. Enter 'E' to escape file generation.");

  console.locate(15, 5);
  const std::string typed = console.readLine();
  if (typed == "E") return;
  const std::string name = typed.empty() ? defaultName : typed;

  // The lines go to a temporary file that replaces the target only when all of them are
  // written, so a failure keeps any earlier file whole.
  auto file = machine.files.createOutput(name);
  writeHeightsLines(state, file->channel());
  file->commit();

  console.printAt(15, 5, "Output file " + name + " complete.");
}

}  // namespace heights
