#pragma once
// What a tide plot is asked for besides the forecast.
#include <optional>

#include "forecast/forecast.h"

namespace plot {

struct PlotSize {
  int width = 1200, height = 675;  // pixels for PNG, points for SVG and PDF
};
inline constexpr int MinPlotSide = 240, MaxPlotSide = 8000;

struct PlotOptions {
  PlotSize size;
  std::optional<double> draught;            // in the request's unit, as the user gave it
  std::optional<forecast::UtcSeconds> now;  // the now-line, when the period holds it
};

}  // namespace plot
