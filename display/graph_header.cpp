#include "display/graph_header.h"

#include "display/result_texts.h"
#include "engine/sample_layout.h"
#include "engine/springs_note.h"
#include "shell/position_text.h"
#include "shell/text_helpers.h"

namespace display {

namespace {

using platform::Point;
using platform::Shape;
using shell::formatPicture;

void drawPortRow(platform::Console& console, const shell::SessionState& state) {
  console.drawLine(Point{1, 479}, Point{639, 467}, 1, Shape::Box);
  console.paint(Point{320, 476}, 1, 1);
  console.setColor(7);
  console.printAt(1, 3, state.portName());
  console.printAt(1, 44, "TIME ZONE " + shell::zoneText(state.portDetails.timeZone, "GMT", ""));
  if (state.options.daylightSavingMinutes != 0)
    console.printAt(1, 60, "+" + formatPicture(state.options.daylightSavingMinutes, "###") + " min DST");
  console.printAt(1, 74, state.portNumber());
  console.drawLine(Point{0, 480}, Point{640, 466}, 12, Shape::Box);
}

void drawPositionRow(platform::Console& console, const shell::PortDetails& p) {
  console.printAt(2, 4, p.countryName + "    " + shell::positionText(p));
}

void drawDayRow(platform::Console& console, const shell::SessionState& state) {
  const double windowStart = state.graph.windowStart;
  constexpr int day = engine::SamplesPerDay;
  const int dayInView = 1 + (windowStart > day) + (windowStart > 2 * day);
  double weekday = state.results.weekdayNumber + (dayInView - 1);
  if (weekday > 7) weekday -= 7;
  const double springsOffset = state.results.springsOffsetDays + (dayInView - 1);

  const auto first = static_cast<std::size_t>(3 * weekday - 3);
  std::string text = std::string(shell::SessionState::dayNames.substr(first, 3)) + " " +
                     dayDateText(state.graph.dayDates[dayInView - 1]);
  switch (engine::springsNoteKind(state.harmonics)) {
    case engine::SpringsNoteKind::Diurnal:
      text += "  " + engine::springsNote(state.harmonics, springsOffset);
      break;
    case engine::SpringsNoteKind::Springs:
      text += springsText(springsOffset);
      break;
    case engine::SpringsNoteKind::None:
      break;
  }
  console.printAt(3, 4, text);
}

}  // namespace

std::string springsText(double s) {
  if (s == 0) return "  " + engine::springsWording(s);
  return "   " + engine::springsWording(s) + (s < 0 ? " " : "");
}

void drawGraphHeader(platform::Console& console, const shell::SessionState& state) {
  drawPortRow(console, state);
  drawPositionRow(console, state.portDetails);
  drawDayRow(console, state);
}

}  // namespace display
