#pragma once
// The tide plot as the bytes of an SVG, PNG or PDF file.  Cairo stays inside the plot library:
// nothing here needs its headers.
#include <filesystem>
#include <optional>
#include <string>

#include "forecast/forecast.h"
#include "plot/plot_options.h"

namespace plot {

enum class PlotFormat { Svg, Png, Pdf };

// By the file name's extension, whatever its case; nullopt for any other.
std::optional<PlotFormat> plotFormatFor(const std::filesystem::path& file);

std::string renderTidePlot(const forecast::Forecast& f, PlotFormat format, const PlotOptions& options);

}  // namespace plot
