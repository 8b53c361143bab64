#include "plot/plot_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace plot {

std::optional<PlotFormat> plotFormatFor(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".svg") return PlotFormat::Svg;
  if (ext == ".png") return PlotFormat::Png;
  if (ext == ".pdf") return PlotFormat::Pdf;
  return std::nullopt;
}

}  // namespace plot
