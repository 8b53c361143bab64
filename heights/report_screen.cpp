#include "heights/report_screen.h"

#include "heights/heights_file.h"
#include "heights/individual_height.h"
#include "heights/printed_report.h"
#include "heights/report_list.h"
#include "heights/report_text.h"
#include "shell/frame.h"
#include "shell/text_helpers.h"

namespace heights {

namespace {

std::string savingPart(const shell::SessionState& state) {
  const double saving = state.options.daylightSavingMinutes;
  return saving != 0 ? " " + daylightSavingText(saving) : std::string();
}

void showPageHeader(platform::Console& console, const shell::SessionState& state, double day) {
  console.printAt(6, 5, "     HEIGHTS AT" + shell::generalNumber(state.reportParams.intervalMinutes) +
                            "MINUTE INTERVALS" + unitTitle(state.options.unitFactor));
  console.printAt(7, 6, "DAY" + shell::generalNumber(day) + reportDateText(state.graph, day) + " TIME ZONE " +
                            timeZoneText(state.portDetails.timeZone) + savingPart(state));
}

void showPrompt(platform::Console& console, const shell::SessionState& state) {
  console.printAt(30, 5, std::string("F for output file. ") + (state.printerPresent == 1 ? "P to print values. " : "") +
                             "Any other key to continue.");
}

enum class Key { Print, File, Other };

// Waits for a character (trapped keys do not count).  P counts only with a printer.
Key readReportKey(platform::Console& console, const shell::SessionState& state) {
  const std::string key = console.waitKey();
  if ((key == "P" || key == "p") && state.printerPresent == 1) return Key::Print;
  if (key == "F" || key == "f") return Key::File;
  return Key::Other;
}

}  // namespace

void showReportPage(platform::Console& console, const shell::SessionState& state, ReportPosition& position) {
  const shell::ReportList& list = state.report;
  for (int column = 1; column <= 4; ++column) {
    for (int row = 8; row <= 28; ++row) {
      if (position.place > shell::ReportListCapacity || !isReportEntry(list.reportLines[position.place])) return;
      const std::string& line = list.reportLines[position.place];
      if (isDayLabel(line)) {
        console.printAt(row, 18 * column - 12, line);
        position.day += 1;
      } else {
        console.printAt(row, 18 * column - 13, line + " " + shell::formatPicture(list.reportHeights[position.place], "##.##"));
      }
      position.place += 1;
    }
  }
}

void showIndividualHeights(platform::Console& console, const shell::SessionState& state) {
  console.printAt(6, 5, "INDIVIDUAL HEIGHTS" + unitTitle(state.options.unitFactor));
  console.printAt(7, 5, "TIME ZONE " + timeZoneText(state.portDetails.timeZone) + savingPart(state));
  int row = 8;
  for (const shell::IndividualTime& t : state.reportParams.individualTimes) {
    if (!individualTimeInUse(t)) continue;
    console.printAt(row++, 5, reportDateText(state.graph, t.day) + "  TIME " + shell::signedTimeTextOf(t.time) +
                                  "  HEIGHT " +
                                  shell::formatPicture(individualHeight(state, t) * state.options.unitFactor, "##.##"));
  }
}

void showHeightsReport(shell::Machine& machine, shell::SessionState& state) {
  platform::Console& console = machine.console;
  shell::drawFrame(console);
  shell::printHeading(console, state);
  buildReportList(state);
  ReportPosition position{1, state.reportParams.startDay};
  showPageHeader(console, state, position.day);
  showReportPage(console, state, position);

  // The first page, and every return from writing the file, wait at the prompt: P prints and
  // waits again, F writes the file and prompts again, any other key goes on.  Later pages and
  // the individual page go on at once after printing.
  enum class Step { Prompt, Wait, GoOn, LaterPage, Individual, Leave };
  Step step = Step::Prompt;
  while (step != Step::Leave) {
    switch (step) {
      case Step::Prompt:
        showPrompt(console, state);
        [[fallthrough]];
      case Step::Wait:
        switch (readReportKey(console, state)) {
          case Key::Print: printHeightsReport(console, state); step = Step::Wait; break;
          case Key::File: writeHeightsFile(machine, state); step = Step::Prompt; break;
          case Key::Other: step = Step::GoOn; break;
        }
        break;
      case Step::GoOn:
        step = isReportEntry(state.report.reportLines[position.place]) ? Step::LaterPage : Step::Individual;
        break;
      case Step::LaterPage:
        console.clearScreen();
        shell::drawFrame(console);
        shell::printHeading(console, state);
        showPageHeader(console, state, position.day);
        showReportPage(console, state, position);
        showPrompt(console, state);
        switch (readReportKey(console, state)) {
          case Key::Print: printHeightsReport(console, state); step = Step::GoOn; break;
          case Key::File: writeHeightsFile(machine, state); step = Step::Prompt; break;
          case Key::Other: step = Step::GoOn; break;
        }
        break;
      case Step::Individual:
        console.clearScreen();
        if (!anyIndividualTimeInUse(state.reportParams)) {
          step = Step::Leave;
          break;
        }
        shell::drawFrame(console);
        shell::printHeading(console, state);
        showIndividualHeights(console, state);
        showPrompt(console, state);
        switch (readReportKey(console, state)) {
          case Key::Print: printHeightsReport(console, state); step = Step::Leave; break;
          case Key::File: writeHeightsFile(machine, state); step = Step::Prompt; break;
          case Key::Other: step = Step::Leave; break;
        }
        break;
      case Step::Leave: break;
    }
  }

  state.report.reportLines.fill("");
  console.clearScreen();
}

}  // namespace heights
