#include "heights/printed_report.h"

#include <array>
#include <cmath>

#include "heights/individual_height.h"
#include "heights/report_list.h"
#include "heights/report_text.h"
#include "shell/printed_heading.h"
#include "shell/text_helpers.h"

namespace heights {

namespace {

using platform::Ending;
using shell::formatPicture;

void printPortLines(platform::Console& console, const shell::SessionState& state) {
  const shell::PortDetails& port = state.portDetails;
  shell::printPortHeading(console, state);
  const double saving = state.options.daylightSavingMinutes;
  if (saving != 0) {
    console.printerText("TIME ZONE  " + timeZoneText(port.timeZone) + daylightSavingText(saving));
    console.printerText("");
  } else {
    console.printerText("TIME ZONE  " + timeZoneText(port.timeZone));
  }
}

// The list read down four columns: row i holds the places i, n/4 + i, n/2 + i and 3n/4 + i.
void printHeightsTable(platform::Console& console, const shell::ReportList& list) {
  constexpr std::array<int, 4> PrintColumns{4, 24, 44, 64};
  double n = list.reportLineCount;
  while (n / 4 - std::floor(n / 4) > 0.001) n += 1;
  const long rows = static_cast<long>(n / 4);
  const std::array<long, 4> columnStart{0, static_cast<long>(std::floor(n / 4)), static_cast<long>(std::floor(n / 2)),
                                        static_cast<long>(std::floor(3 * n / 4))};
  for (long i = 1; i <= rows; ++i) {
    for (std::size_t c = 0; c < 4; ++c) {
      const long place = columnStart[c] + i;
      const std::string& line = list.reportLines[place];
      if (!isReportEntry(line)) continue;
      console.printerTab(PrintColumns[c]);
      if (isDayLabel(line)) {
        console.printerText(" " + line + "  ", Ending::Stay);
      } else {
        // Only the fourth column's height ends the printed line.
        console.printerText(line + "  " + formatPicture(list.reportHeights[place], "##.##"),
                            c == 3 ? Ending::NewLine : Ending::Stay);
      }
    }
  }
}

void printIndividualHeights(platform::Console& console, const shell::SessionState& state) {
  if (!anyIndividualTimeInUse(state.reportParams)) return;
  console.printerText("");
  console.printerText("INDIVIDUAL HEIGHTS");
  console.printerText("");
  for (const shell::IndividualTime& t : state.reportParams.individualTimes) {
    if (!individualTimeInUse(t)) continue;
    console.printerText(reportDateText(state.graph, t.day) + "  TIME " + shell::signedTimeTextOf(t.time) + "  HEIGHT " +
                        formatPicture(individualHeight(state, t) * state.options.unitFactor, "##.##"));
  }
}

}  // namespace

void printHeightsReport(platform::Console& console, const shell::SessionState& state) {
  const shell::HeightReportParams& params = state.reportParams;
  printPortLines(console, state);
  console.printerText("DAY" + shell::generalNumber(params.startDay) + reportDateText(state.graph, params.startDay));
  console.printerText("");
  console.printerText("HEIGHTS AT" + shell::generalNumber(params.intervalMinutes) + " MINUTE INTERVALS" +
                      unitTitle(state.options.unitFactor));
  console.printerText("");
  printHeightsTable(console, state.report);
  console.printerText("");  // also ends a row whose fourth place was a label or blank
  printIndividualHeights(console, state);
  console.printerText("\f");
}

}  // namespace heights
