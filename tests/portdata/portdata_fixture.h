#pragma once
// Small data directories for the F1 tests, written with the data-file writer.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_file_system.h"
#include "tools/datafiles/datafiles_writer.h"

namespace portdata_test {

inline platform::InputFile inputOf(const std::string& bytes) {
  return platform::InputFile(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// 250 constituents: number 2 is B and six Z (28.984104 degrees an hour), the rest all Z.
inline std::vector<datafiles::ConstituentRecord> constituents() {
  std::vector<datafiles::ConstituentRecord> records(250, {"ZZZZZZZ", "AAAAAAAA"});
  records[1] = {"BZZZZZZ", "BBBBBBBB"};
  return records;
}

// Port i (from 1) has number "000i " (four digits and the trailing blank the number search
// needs), name "PORT i", country 826, latitude 5000 + i, and one height constituent: number 2
// with amplitude 1000 x i mm and phase 10 x i tenths.  Every third port has its own event set.
inline datafiles::PortConstants constantsOfPort(int i) {
  char number[16];
  std::snprintf(number, sizeof number, "%04d ", i);
  datafiles::PortConstants c;
  c.numberText = number;
  c.countryCode = 826;
  c.latitude = 5000 + i;
  c.longitude = -100 - i;
  c.timeZone = 0;
  c.heightMeanLevelMm = 3000;
  c.eventMeanLevelMm = 3100;
  c.heights = {{2, 1000.0 * i, 10.0 * i}};
  if (i % 3 == 0) c.events = {{2, 1100.0 * i, 20.0 * i}, {3, 50, 30}};
  return c;
}

struct DataSet {
  std::vector<datafiles::ConstituentRecord> constituents = portdata_test::constituents();
  std::vector<datafiles::CountryRecord> countries = {{826, "UNITED KINGDOM"}, {250, "FRANCE"}};
  std::vector<datafiles::PortRecord> ports;
  std::vector<datafiles::PortConstants> constants;

  void write(const std::filesystem::path& directory) const {
    datafiles::writeDataDirectory(directory, constituents, countries, ports, constants);
  }
};

inline DataSet dataSetWithPorts(int count) {
  DataSet set;
  for (int i = 1; i <= count; ++i) {
    const auto c = constantsOfPort(i);
    set.ports.push_back({c.numberText, "PORT " + std::to_string(i)});
    set.constants.push_back(c);
  }
  return set;
}

}  // namespace portdata_test
