#pragma once
// The tide plot: one period of a forecast drawn on a cairo surface of any size.
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "forecast/forecast.h"
#include "plot/plot_options.h"

namespace plot {

// The text of one high or low water label and where it stands, so that a writer can also
// give it as text a program reads back.
struct EventLabel {
  double x = 0, y = 0;
  std::string text;  // "HW 2026-04-15 05:12 4.52 m"
};

struct PlotTexts {
  std::vector<EventLabel> events;
  std::optional<EventLabel> now;  // "now 2026-04-15 09:03", when the now-line is drawn
};

// Draws the whole plot in device units (0, 0)-(width, height).  The forecast must hold its
// heights.  Throws std::invalid_argument otherwise.
PlotTexts drawTidePlot(cairo_t* cr, const forecast::Forecast& f, const PlotOptions& options);

}  // namespace plot
