#pragma once
// The bundled data set read through the program's own readers, for the tests of this folder.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/tide_data.h"
#include "platform/dos_file_system.h"
#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_list.h"
#include "shell/session_state.h"

namespace dataset_test {

inline std::filesystem::path bundledDirectory() {
  return std::filesystem::path(KORVANEL_SOURCE_DIR) / "data" / "TIDEDATA";
}

inline platform::InputFile inputFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return platform::InputFile(std::move(bytes));
}

struct LoadedPort {
  shell::PortDetails details;
  engine::HarmonicSet harmonics;
  portdata::HarmonicRecordStatus status = portdata::HarmonicRecordStatus::Missing;
};

// Port `index` (from 1) of a data directory's HC.DAT, read the way the program reads it.
inline LoadedPort loadPort(const std::filesystem::path& directory, double index) {
  LoadedPort p;
  auto file = inputFile(directory / "HC.DAT");
  p.status = portdata::readHarmonicRecord(file, index, 2.5, 17, p.details, p.harmonics, [](const std::string&) {});
  return p;
}

}  // namespace dataset_test
