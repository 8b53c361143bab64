#pragma once
// The tide plot as the bytes of an SVG, PNG or PDF file.  Cairo stays inside the plot library:
// nothing here needs its headers.  The program reaches these writers through the pictures
// module (plot/pictures_module.h); tests call them directly.
#include <filesystem>
#include <optional>
#include <string>

#include "forecast/forecast.h"
#include "plot/plot_format.h"
#include "plot/plot_options.h"

namespace plot {

std::string renderTidePlot(const forecast::Forecast& f, PlotFormat format, const PlotOptions& options);

}  // namespace plot
