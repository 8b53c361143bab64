#pragma once
// Every port the commands can predict for: the ports of each data directory, described by the
// directory's port index (PORTS.TXT) or, for a directory in the plain four-file format, by its
// port, country and harmonic files.
#include <filesystem>
#include <string>
#include <vector>

#include "commands/data_folders.h"
#include "engine/tide_data.h"
#include "forecast/forecast.h"
#include "platform/dos_file_system.h"

namespace commands {

// Which ports a catalogue holds: every one, or those of one number (leading zeros aside), for
// which each index is only searched for that number's records, not read whole.
struct PortFilter {
  std::string number;  // without leading zeros; empty: every port
  static PortFilter numbered(const std::string& digits);
  bool keeps(const std::string& portNumber) const;
};

// The ports of every data directory of drive C: and of the bundled data, in directory order
// and then file order.  CommandError for a damaged index or data file, or when there is none.
std::vector<forecast::PortInfo> driveCatalogue(const platform::DosFileSystem& files, const DataPlaces& places,
                                               const PortFilter& filter = {});

// The ports of one data directory (a host folder, `--data DIR`).
std::vector<forecast::PortInfo> directoryCatalogue(const platform::DosFileSystem& files,
                                                   const std::filesystem::path& folder,
                                                   const PortFilter& filter = {});

// What the engine needs for a port: the constituent table and the port's harmonic constants
// from its directory.  CommandError when a file is missing, damaged or lacks the port;
// NoTideError when the port's constants are all zero or missing.
struct PortConstants {
  engine::ConstituentTable constituents;
  engine::HarmonicSet harmonics;
};
PortConstants readPortConstants(const platform::DosFileSystem& files, const forecast::PortInfo& port);

}  // namespace commands
