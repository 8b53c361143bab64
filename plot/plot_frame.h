#pragma once
// Where things go on the plot: the plot rectangle inside the margins, the time and height
// scales, and the type sizes, all worked out from the picture's size.
#include <string>
#include <vector>

#include <cairo.h>

#include "forecast/forecast.h"
#include "plot/tide_plot.h"

namespace plot {

struct PlotFrame {
  double width = 0, height = 0;
  double font = 0, smallFont = 0;             // type sizes, device units
  double left = 0, right = 0, top = 0, bottom = 0;  // the plot rectangle
  forecast::UtcSeconds start = 0, end = 0;    // 00:00 of the first day .. 24:00 of the last
  double lowest = 0, highest = 0;             // heights (display unit) at the bottom and top edges
  std::vector<std::string> titleLines;        // the port, and the period
  std::vector<std::string> headingLines;      // below the title

  double xOf(forecast::UtcSeconds t) const {
    return left + static_cast<double>(t - start) / static_cast<double>(end - start) * (right - left);
  }
  double yOf(double heightInUnit) const { return bottom - (heightInUnit - lowest) / (highest - lowest) * (bottom - top); }
};

// The label height room above and below the curve depends on how labels are set; the frame
// keeps that much free inside the plot.
PlotFrame makePlotFrame(cairo_t* cr, const forecast::Forecast& f, const PlotOptions& options, double labelRoom);

// Title and heading, the height grid and scale, the time axis with its dates, the legend.
void drawHeading(cairo_t* cr, const PlotFrame& frame);
void drawHeightGrid(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f);
void drawTimeAxis(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f);
// Shaded: night, twilight and day; NoSunTimes: the forecast gives none; Unshaded: a period too
// long to shade.
enum class SunLegend { Shaded, NoSunTimes, Unshaded };
void drawLegend(cairo_t* cr, const PlotFrame& frame, SunLegend sun, bool withDraught);

// Shared by the drawing files.
void setFont(cairo_t* cr, double size, bool bold);
double textWidth(cairo_t* cr, const std::string& text);
// The pieces joined by a middle dot into lines that fit the width in the current font; empty
// pieces are left out.
std::vector<std::string> wrapPieces(cairo_t* cr, const std::vector<std::string>& pieces, double width);
void showTextAt(cairo_t* cr, double x, double y, const std::string& text, double alignX);  // 0 left, 0.5 centre, 1 right

}  // namespace plot
