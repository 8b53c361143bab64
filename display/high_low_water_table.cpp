// The high and low water table on the screen.
#include "display/high_low_water_table.h"

#include "display/result_texts.h"
#include "display/results.h"
#include "engine/sample_layout.h"
#include "shell/error_handling.h"
#include "shell/frame.h"
#include "shell/palettes.h"
#include "shell/text_helpers.h"

namespace display {

namespace {

using shell::formatPicture;

void drawHeading(platform::Console& console, const shell::SessionState& state) {
  const shell::PredictionOptions& o = state.options;
  shell::printHeading(console, state);
  console.printAt(6, 5, state.portNumber() + " " + state.portName() + "  " + state.portDetails.countryName);
  const double age = state.results.moonAgeDays;
  console.printAt(7, 5, "AGE OF MOON :- " + shell::generalNumber(age) + " DAY" + (age == 1 ? "" : "S"));
  std::string zone = "TIME ZONE " + shell::zoneText(state.portDetails.timeZone, "GMT  ", "  ");
  if (o.daylightSavingMinutes != 0)
    zone += "PLUS " + formatPicture(o.daylightSavingMinutes, "###") + " MINUTES DAYLIGHT SAVING TIME";
  console.printAt(8, 5, zone);
  console.printAt(9, 23, std::string("HIGH AND LOW WATERS") + (o.units == "FT" ? " (FEET)." : " (METRES)."));
  console.printAt(10, 5, "DAY 1 " + dayDateText(state.graph.dayDates[0]));
}

// Four entries a row, 20 columns apart: day 1 from row 11, day 2 from row 15 under its
// header at row 14, day 3 from row 19 under its header at row 18.
void drawEvents(platform::Console& console, const shell::SessionState& state) {
  const shell::PredictionOptions& o = state.options;
  int row = 11, column = 3;
  int day2Offset = 0, day3Offset = 0;
  bool day2Begun = false, day3Begun = false;
  for (const engine::TideEvent& event : state.results.tideEvents) {
    const double t = event.eventTime;
    const double height = event.eventHeight * o.unitFactor;
    console.setColor(7);
    if (!eventShown(event, o.dayCount)) continue;
    if (t > engine::MinutesPerDay) {
      row = 15 + day2Offset;
      if (!day2Begun) column = 3;
      console.printAt(14, 5, "DAY 2 " + dayDateText(state.graph.dayDates[1]));
    }
    if (t > 2 * engine::MinutesPerDay) {
      row = 19 + day3Offset;
      if (!day3Begun) column = 3;
      console.printAt(18, 5, "DAY 3 " + dayDateText(state.graph.dayDates[2]));
    }
    if (t > engine::MinutesPerDay) day2Begun = true;
    if (t > 2 * engine::MinutesPerDay) day3Begun = true;
    if (t > 3 * engine::MinutesPerDay) continue;
    if (o.draughtValue != 0 && height < o.draughtValue) console.setColor(10);
    console.printAt(row, column, eventTimeText(t) + formatPicture(height, "####.##") + " ");
    column += 20;
    if (column > 64) {
      column = 3;
      ++row;
      if (day2Begun) ++day2Offset;
      if (day3Begun) ++day3Offset;
    }
  }
}

// Waits for a character or an extended key; armed keys only reach pendingKey.
std::string waitForKey(platform::Console& console) {
  for (;;) {
    std::string k = console.readKey();
    if (!k.empty()) return k;
    console.idle();
  }
}

}  // namespace

bool eventShown(const engine::TideEvent& event, double dayCount) {
  return event.eventTime != 0 && event.eventHeight != 0 && !(event.eventTime > dayCount * engine::MinutesPerDay);
}

void showHighLowWaterTable(shell::Machine& machine, shell::SessionState& state) {
  platform::Console& console = machine.console;
  console.clearScreen();
  // The graph's colours (in colour even after a monochrome graph), with attribute 1 black.
  shell::setPalette(console, shell::ChartPalette);
  console.setPalette(1, 0, 0, 0);
  console.setColor(7);
  shell::drawFrame(console);
  drawHeading(console, state);
  drawEvents(console, state);

  console.setColor(7);
  const bool printer = state.printerPresent == 1;
  console.printAt(28, 5, printer ? "Press P to print, any other key to continue." : "Press any key to continue.");
  const std::string k = waitForKey(console);
  if (printer && (k == "P" || k == "p"))
    shell::guarded(machine, state, [&] { printHighLowWaterTable(console, state); });
  console.clearScreen();
}

}  // namespace display
