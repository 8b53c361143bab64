// The high and low water table on paper: the same events as the screen, one printed line a day.
#include <string>

#include "display/high_low_water_table.h"
#include "display/result_texts.h"
#include "engine/sample_layout.h"
#include "shell/printed_heading.h"
#include "shell/text_helpers.h"

namespace display {

namespace {

using platform::Ending;
using shell::formatPicture;

void printHeading(platform::Console& console, const shell::SessionState& state) {
  const shell::PredictionOptions& o = state.options;
  const shell::PortDetails& p = state.portDetails;
  shell::printPortHeading(console, state);
  // Without daylight saving the zone and the age of the Moon share one printed line.
  console.printerText("TIME ZONE  " + shell::zoneText(p.timeZone, "GMT  ", "  "), Ending::Stay);
  if (o.daylightSavingMinutes != 0) {
    console.printerText("PLUS " + formatPicture(o.daylightSavingMinutes, "###") + " MINUTES DAYLIGHT SAVING TIME");
    console.printerText("");
  }
  const double age = state.results.moonAgeDays;
  console.printerText("AGE OF MOON :- " + shell::generalNumber(age) + " DAY", Ending::Stay);
  if (age != 1) console.printerText("S");
  console.printerText("");
  console.printerText(std::string("HIGH AND LOW WATERS") + (o.units == "FT" ? " (FEET)." : " (METRES)."));
  console.printerText("");
  console.printerText("DAY 1 " + dayDateText(state.graph.dayDates[0]));
}

void printEvents(platform::Console& console, const shell::SessionState& state) {
  bool day2Header = false, day3Header = false;
  for (const engine::TideEvent& event : state.results.tideEvents) {
    const double t = event.eventTime;
    if (!eventShown(event, state.options.dayCount)) continue;
    if (t > engine::MinutesPerDay && !day2Header && !day3Header) {
      console.printerText("");
      console.printerText("DAY 2 " + dayDateText(state.graph.dayDates[1]));
      day2Header = true;
    }
    if (t > 2 * engine::MinutesPerDay && !day3Header) {
      console.printerText("");
      console.printerText("DAY 3 " + dayDateText(state.graph.dayDates[2]));
      day3Header = true;
    }
    if (t <= 3 * engine::MinutesPerDay)
      console.printerText(
          eventTimeText(t) + formatPicture(event.eventHeight * state.options.unitFactor, "###.##") + " ", Ending::Stay);
  }
}

}  // namespace

void printHighLowWaterTable(platform::Console& console, const shell::SessionState& state) {
  printHeading(console, state);
  printEvents(console, state);
  console.printerText("\f");
}

}  // namespace display
