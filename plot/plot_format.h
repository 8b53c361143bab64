#pragma once
// The plot's file formats, known by the file's extension.
#include <filesystem>
#include <optional>

namespace plot {

enum class PlotFormat { Svg, Png, Pdf };

// By the file name's extension, whatever its case; nullopt for any other.
std::optional<PlotFormat> plotFormatFor(const std::filesystem::path& file);

}  // namespace plot
