#pragma once
// Runs the tide graph on a headless console with the made-up prediction of
// prediction_fixture.h; the key script ends the run when it is used up.
#include <string>

#include "display/results.h"
#include "prediction_fixture.h"
#include "support/screen_harness.h"

namespace testing_support {

struct GraphRun {
  explicit GraphRun(const std::string& keys, double dayCount = 1, double windowHours = 24) : h(keys) {
    fillPrediction(h.state, dayCount, windowHours);
  }
  // True when the graph was left by a key, false when the script ran out while it waited.
  bool show() {
    display::setUpGraph(h.state);
    return h.run(display::drawGraph);
  }
  // The attribute of the pixel a graph point falls on.
  int pixelAt(double x, double y) { return h.console().pixel(h.console().mapX(x), h.console().mapY(y)); }
  // The graph x of an hour of zone time (hours after 00:00 of day 1), as the bands place it.
  double xOfHour(double hour) const {
    const shell::GraphState& g = h.state.graph;
    return (h.state.options.daylightSavingMinutes / 60 + hour) * 6 * g.pixelsPerSample - g.windowOffset + 52;
  }

  ScreenHarness h;
};

// "KEY KEY KEY ..." with a key n times.
inline std::string repeated(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key + " ";
  return s;
}

}  // namespace testing_support
