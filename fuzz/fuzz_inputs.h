#pragma once
// One input of each data file reader, as the fuzz targets and the corpus replay test run it.
// A reader may refuse a file with a DosError; anything else (a crash, another exception, a
// broken promise about the tables it returns) aborts.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_list.h"

namespace portdata_fuzz {

inline void require(bool condition) {
  if (!condition) std::abort();
}

inline platform::InputFile inputFile(const std::uint8_t* data, std::size_t size) {
  return platform::InputFile(std::vector<std::uint8_t>(data, data + size));
}

inline void constituentFile(const std::uint8_t* data, std::size_t size) {
  auto file = inputFile(data, size);
  try {
    const auto table = portdata::readConstituentRecords(file);
    require(table.speed.size() == 250);
  } catch (const platform::DosError&) {
  }
}

inline void countryFile(const std::uint8_t* data, std::size_t size) {
  auto file = inputFile(data, size);
  double counter = 0;
  try {
    const auto table = portdata::readCountryRecords(file, counter);
    require(table.count >= 0 && table.count <= 55 && table.codes.size() == 55);
    require(table.names.size() >= table.count);
  } catch (const platform::DosError&) {
  }
}

inline void portFile(const std::uint8_t* data, std::size_t size) {
  auto file = inputFile(data, size);
  double counter = 0;
  try {
    const auto list = portdata::readPortRecords(file, counter);
    require(list.count >= 1 && list.count <= portdata::MaxPorts);
    require(list.listSize >= list.count && static_cast<long>(list.listSize) % 20 == 0);
    require(list.numbers.size() == list.listSize && list.names.size() == list.listSize);
  } catch (const platform::DosError&) {
  }
}

// The first byte chooses the port (1 to 16); the rest is the HC.DAT file.
inline void harmonicRecord(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const double portIndex = data[0] % 16 + 1;
  auto file = inputFile(data + 1, size - 1);
  portdata::PortHeader header;
  engine::HarmonicSet set;
  long passed = 0;
  portdata::readHarmonicRecord(file, portIndex, header, set, [&](const std::string&) { ++passed; });
  require(passed < portIndex);
  require(set.heightAmplitude.size() == 250 && set.eventPhase.size() == 250);
}

}  // namespace portdata_fuzz
