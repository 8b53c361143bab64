#pragma once
// A small data directory in the four-file format (no port index) whose second port has no
// harmonic constants at all: the commands and the server must refuse to predict it.
#include <filesystem>

#include "portdata/portdata_fixture.h"

namespace testing_support {

inline constexpr const char* TidalPort = "0001";
inline constexpr const char* UntidalPort = "0002";

inline void writeUntidalData(const std::filesystem::path& directory) {
  portdata_test::DataSet set = portdata_test::dataSetWithPorts(2);
  set.constants[1].heights.clear();  // no constituent: a flat line at the mean level
  set.constants[1].events.clear();
  set.write(directory);
}

}  // namespace testing_support
