#pragma once
// Reads reference stations of a harmonics file in the TCD format (Debian's xtide-data) through
// libtcd.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/dataset/source_station.h"

namespace dataset {

inline constexpr const char* DebianTcdPath = "/usr/share/xtide/harmonics-dwf-20191229-free.tcd";

// The stations named (exact station names of the file).  Throws std::runtime_error when the file
// cannot be opened or a name is not a reference station of it.
std::vector<SourceStation> readTcdStations(const std::filesystem::path& file, const std::vector<std::string>& names);

}  // namespace dataset
