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
inline constexpr int MaximumPortNumber = 9999;

// The first line of PORTS.TXT (UTF-8, RFC 4180), one line per port after it: latitude and
// longitude in signed decimal degrees, zone as PD.DAT's ports hold it (hours x 100 + minutes to
// add to local time for UT), datum the chart datum the heights are above, timezone the IANA name.
inline constexpr const char* PortsFileHeader =
    "number,name,country,latitude,longitude,zone,datum,timezone,source,station,licence";

// Orders the ports by country and name, numbers them (each station's own number, or "0001 "
// onward when it has none) and writes the files: names in code page 437 in PD.DAT and CC.DAT,
// UTF-8 in PORTS.TXT.  Throws ConversionError when the set breaks the format's limits or two
// ports share a number or a name.
void writeDataSet(const std::filesystem::path& directory, std::vector<ConvertedPort> ports,
                  const std::vector<constituents::TableEntry>& table);

}  // namespace dataset
