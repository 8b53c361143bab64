#pragma once
// Reads reference stations of a harmonics file in the TCD format (Debian's xtide-data) through
// libtcd.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dataset/source_station.h"

namespace dataset {

// Where Debian's xtide-data installs its harmonics files.
inline constexpr const char* HarmonicsFolder = "/usr/share/xtide";
// The newest free harmonics file of a folder: the last harmonics*.tcd in name order (the names
// carry their date), leaving out non-free ones.  An empty path when there is none.
std::filesystem::path newestHarmonicsFile(const std::filesystem::path& folder = HarmonicsFolder);

// The stations named (exact station names of the file).  Throws std::runtime_error when the file
// cannot be opened or a name is not a reference station of it.
std::vector<SourceStation> readTcdStations(const std::filesystem::path& file, const std::vector<std::string>& names);

}  // namespace dataset
