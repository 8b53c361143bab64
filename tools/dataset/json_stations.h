#pragma once
// Reads the station file that export_stations.mjs writes from the npm tide database.
#include <filesystem>
#include <vector>

#include "tools/dataset/source_station.h"

namespace dataset {

// Throws std::runtime_error naming the station and field of anything missing or malformed.
std::vector<SourceStation> readJsonStations(const std::filesystem::path& file);

}  // namespace dataset
