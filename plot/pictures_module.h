#pragma once
// The drawing writers live in a module of their own (korvanel_pictures.so), loaded only by a
// command that draws, so that cairo and the twenty libraries behind it are not loaded by the
// commands that write text and by the interactive program.
#include <filesystem>
#include <string>

#include "forecast/forecast.h"
#include "plot/plot_format.h"
#include "plot/plot_options.h"
#include "plot/tide_table_paper.h"

namespace plot {

struct PictureWriters {
  std::string (*tidePlot)(const forecast::Forecast& f, PlotFormat format, const PlotOptions& options);
  std::string (*tideTablePdf)(const forecast::Forecast& f, Paper paper);
};

// The module's entry point.
using PictureWritersEntry = const PictureWriters* (*)();
inline constexpr const char* PictureWritersSymbol = "korvanel_picture_writers";

// Loads the module from beside the running binary (a build) or from its installed place; it
// stays loaded for the rest of the run.  std::runtime_error saying why when it cannot be.
const PictureWriters& loadPictureWriters();

}  // namespace plot
