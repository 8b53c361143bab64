// The tide graph: set-up of the GraphState and the drawing of the whole screen.
#include "display/tide_graph.h"

#include <cmath>

#include "display/graph_header.h"
#include "display/graph_keys.h"
#include "display/graph_shading.h"
#include "display/height_scale.h"
#include "display/results.h"
#include "engine/calendar.h"
#include "engine/sample_layout.h"
#include "shell/text_helpers.h"
#include "shell/units.h"

namespace display {

namespace {

using platform::Point;
using platform::Shape;

double sampleCountFor(double dayCount) {
  if (dayCount == 2) return engine::sampleCount(2);
  if (dayCount == 3) return engine::sampleCount(3);
  return engine::sampleCount(1);
}

void drawBorderAndTicks(platform::Console& console) {
  console.setColor(7);
  console.drawLine(Point{PlotLeft, PlotBottom}, Point{PlotRight, PlotTop}, -1, Shape::Box);
  // The marks are fixed: 24 units are one hour only in a 24-hour window.
  for (double x = PlotLeft; x <= PlotRight; x += 24) {
    console.drawLine(Point{x, PlotBottom}, Point{x, PlotBottom + 8});
    console.drawLine(Point{x, PlotTop - 8}, Point{x, PlotTop});
  }
  for (double y = PlotBottom; y <= PlotTop; y += 16) {
    console.drawLine(Point{PlotLeft, y}, Point{PlotLeft + 6, y});
    console.drawLine(Point{PlotRight - 6, y}, Point{PlotRight, y});
  }
}

void drawHourLabels(platform::Console& console, const shell::SessionState& state) {
  const shell::GraphState& g = state.graph;
  const double step = 72 / g.windowHours;
  const double firstHour = (g.windowStart - 1) / 6;
  for (int j = 0; 6 + j * step <= 80; ++j) {
    const auto hour = static_cast<std::size_t>(firstHour + j);
    console.printAt(29, static_cast<int>(6 + j * step), state.hourAxisLabels.substr(2 * hour, 2));
  }
}

void drawCurve(platform::Console& console, const shell::SessionState& state, const HeightScale& scale) {
  const shell::GraphState& g = state.graph;
  const double unitFactor = state.options.unitFactor;
  const auto pointAt = [&](int i) {
    return Point{PlotLeft + i * g.pixelsPerSample,
                 scale.yOf(state.results.heights.at(g.windowStart + i) * unitFactor)};
  };
  const int segments = static_cast<int>(6 * g.windowHours);
  Point from = pointAt(0);
  for (int i = 1; i <= segments; ++i) {
    const Point to = pointAt(i);
    console.drawLine(from, to);
    from = to;
  }
}

// How finely "strictly inside the plot" is judged: a level a rounding error off an edge (the
// stepped grid ends a hair from 0) lies on the edge.
constexpr double LevelResolution = 1e-6;

// A level line across the plot with short marks every 24 units, left out unless it lies
// strictly inside the plot.
void drawLevelLine(platform::Console& console, double y, int attribute) {
  const double level = std::round(y / LevelResolution) * LevelResolution;
  if (!(level > PlotBottom && level < PlotTop)) return;
  console.setColor(attribute);
  console.drawLine(Point{PlotLeft, y}, Point{PlotRight, y});
  for (double x = PlotLeft; x <= PlotRight; x += 24) console.drawLine(Point{x, y - 4}, Point{x, y + 4});
  console.setColor(7);
}

void drawHeightLabels(platform::Console& console, const HeightScale& scale) {
  // Row 28 is level with the bottom edge, row 4 with the top edge, one row per tick.
  double v = scale.axisBottom - scale.axisOffset / scale.pixelsPerUnit;
  for (int row = 28; row >= 4; --row) {
    if (scale.labelShown(v)) console.printAt(row, 2, shell::formatPicture(v, "###.#"));
    v += scale.tickStep;
  }
}

void drawUnitName(platform::Console& console, const shell::SessionState& state) {
  const std::string name = state.options.units == "FT" ? "FEET" : "METRES";
  for (std::size_t i = 0; i < name.size(); ++i) console.printAt(10 + static_cast<int>(i), 1, name.substr(i, 1));
}

void drawKeyHelp(platform::Console& console) {
  console.printAt(30, 4, "F6/F7 shift graph,");
  console.printAt(30, 23, "L/R arrows height/time,");
  console.printAt(30, 47, "D daylight, ENTER next screen.");
}

}  // namespace

void setUpGraph(shell::SessionState& state) {
  shell::GraphState& g = state.graph;
  const engine::PredictionResults& r = state.results;
  g.sampleCount = sampleCountFor(state.options.dayCount);
  g.heightMax = -10;
  g.heightMin = 10;
  for (long k = 1; k <= static_cast<long>(g.sampleCount); ++k) {
    if (r.heights[k] < g.heightMin) g.heightMin = r.heights[k];
    if (r.heights[k] > g.heightMax) g.heightMax = r.heights[k];
  }
  state.options.unitFactor = state.options.units == "FT" ? shell::GraphFeetPerMetre : 1;
  g.displayRange = (g.heightMax - g.heightMin) * state.options.unitFactor;

  g.windowHours = state.options.graphWindowHours >= 24 ? 24 : state.options.graphWindowHours;
  g.pixelsPerHour = 576 / g.windowHours;
  g.pixelsPerSample = 96 / g.windowHours;
  g.windowStart = 1;
  g.windowOffset = 0;

  g.cursorSample = 1;
  g.cursorDay = 1;
  g.cursorMinutes = 0;
  g.cursorHeight = r.heights[1] * state.options.unitFactor;

  for (int i = 0; i < 3; ++i) {
    const engine::CalendarDate date = engine::dateFromDayNumber(r.dayNumber + i);
    g.dayDates[i] = shell::DayDate{date.day, date.month, date.year};
  }
}

void drawGraphScreen(platform::Console& console, const shell::SessionState& state) {
  const shell::GraphState& g = state.graph;
  const double unitFactor = state.options.unitFactor;
  console.clearScreen();
  console.setWindow(0, 0, 640, 480, platform::Sense::Chart);
  colourAndShadePlot(console, state);
  drawBorderAndTicks(console);
  drawHourLabels(console, state);

  const HeightScale scale = computeHeightScale(g.displayRange, g.heightMin * unitFactor, g.heightMax * unitFactor);
  drawCurve(console, state, scale);
  drawLevelLine(console, scale.yOf(0), 5);
  // The draught is held in the display unit already.
  if (state.options.draught != "N") drawLevelLine(console, scale.yOf(state.options.draughtValue), 2);
  drawHeightLabels(console, scale);

  drawGraphHeader(console, state);
  console.setColor(7);
  console.printAt(3, 45, "DAY   TIME      HEIGHT ");
  drawCursorReadout(console, state);
  drawUnitName(console, state);
  drawKeyHelp(console);
}

void drawCursorReadout(platform::Console& console, const shell::SessionState& state) {
  const shell::GraphState& g = state.graph;
  const bool belowDraught = state.options.draught == "Y" && g.cursorHeight < state.options.draughtValue;
  console.setColor(belowDraught ? 10 : 15);
  console.printAt(3, 49, shell::formatPicture(g.cursorDay, "#"));
  const double hours = std::floor(g.cursorMinutes / 60);
  double clock = 100 * hours + (g.cursorMinutes - 60 * hours);
  // Sample 433 (24:00 of day 3) reads as 0000 of day 4.
  for (int i = 0; i < 3 && clock > 2350; ++i) clock -= 2400;
  console.printAt(3, 55, shell::signedTimeText(clock));
  console.printAt(3, 68, shell::formatPicture(g.cursorHeight, "##.##"));
  console.setColor(7);
}

void drawGraph(shell::Machine& machine, shell::SessionState& state) {
  // Every redraw starts a fresh key loop; looping here rather than nesting keeps the stack
  // flat however often the window is moved.
  do {
    drawGraphScreen(machine.console, state);
  } while (runGraphKeys(machine, state) == GraphKeyResult::Redraw);
}

}  // namespace display
