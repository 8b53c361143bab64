#pragma once
// Writes a whole data directory from converted ports: the four files the program reads, PORTS.TXT
// (where each port's constants came from) and ATTRIBUTION.TXT (the credits the sources require).
#include <filesystem>
#include <vector>

#include "tools/constituents/constituent_list.h"
#include "tools/dataset/port_conversion.h"

namespace dataset {

inline constexpr std::size_t MaximumPorts = 400;
inline constexpr std::size_t MaximumCountries = 55;

// Orders the ports by country and name, numbers them "0001 " onward and writes the files.
// Throws ConversionError when the set breaks the format's limits.
void writeDataSet(const std::filesystem::path& directory, std::vector<ConvertedPort> ports,
                  const std::vector<constituents::TableEntry>& table);

}  // namespace dataset
