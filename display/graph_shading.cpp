#include "display/graph_shading.h"

#include "display/height_scale.h"
#include "shell/palettes.h"

namespace display {

namespace {

using platform::Point;
using platform::Shape;

void fillBand(platform::Console& console, double x1, double x2, int attribute) {
  console.drawLine(Point{x1, PlotBottom}, Point{x2, PlotTop}, attribute, Shape::Box);
  console.paint(Point{(x1 + x2) / 2, 100}, attribute, attribute);
}

// Draws one band from hour t1 to hour t2; false when it lies wholly off the plot.
bool drawBand(platform::Console& console, const shell::SessionState& state, double t1, double t2, int attribute) {
  const shell::GraphState& g = state.graph;
  const double dstHours = state.options.daylightSavingMinutes / 60;
  double x1 = (dstHours + t1) * 6 * g.pixelsPerSample - g.windowOffset + PlotLeft;
  double x2 = (dstHours + t2) * 6 * g.pixelsPerSample - g.windowOffset + PlotLeft;
  if (x1 > PlotRight - 1 || x2 < PlotLeft + 1) return false;
  if (x1 < PlotLeft) x1 = PlotLeft;
  if (x2 > PlotRight) x2 = PlotRight;
  fillBand(console, x1, x2, attribute);
  return true;
}

void shadePlot(platform::Console& console, const shell::SessionState& state) {
  const engine::SunTimes& sun = state.results.sun;
  if (sun.sunTimesValid == 0) {
    // No sun times for this date or place: show the whole plot as daylight.
    console.drawLine(Point{PlotLeft, PlotBottom}, Point{PlotRight, PlotTop}, DaylightAttribute, Shape::Box);
    console.paint(Point{100, 100}, DaylightAttribute, DaylightAttribute);
    return;
  }
  // All three days are tried whatever the day count; bands outside the window fall off.
  for (int d = 0; d < 3; ++d) {
    // A twilight band off the plot takes that day's daylight band with it.
    if (!drawBand(console, state, sun.twilightStart[d], sun.twilightEnd[d], TwilightAttribute)) continue;
    drawBand(console, state, sun.sunrise[d], sun.sunset[d], DaylightAttribute);
  }
}

}  // namespace

void colourAndShadePlot(platform::Console& console, const shell::SessionState& state) {
  if (state.daylightMode == 1) {
    shell::setPalette(console, shell::MonochromeChartPalette);
    return;
  }
  shell::setPalette(console, shell::ChartPalette);
  shadePlot(console, state);
}

}  // namespace display
