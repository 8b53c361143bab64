#pragma once
// Ports of the bundled data set, read with the program's readers, for the forecast tests.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "dataset/bundled_dataset.h"
#include "portdata/harmonic_record.h"

namespace forecast_test {

struct Port {
  std::string name;
  double timeZone = 0;  // the engine's zone code
  engine::HarmonicSet harmonics;
};

inline const engine::ConstituentTable& bundledConstituents() {
  static const engine::ConstituentTable table = [] {
    auto xd = dataset_test::inputFile(dataset_test::bundledDirectory() / "XD.DAT");
    return portdata::readConstituentRecords(xd);
  }();
  return table;
}

// Port `index` (from 1) of a data directory.
inline Port portAt(const std::filesystem::path& directory, int index) {
  const auto loaded = dataset_test::loadPort(directory, index);
  double counter = 0;
  auto pd = dataset_test::inputFile(directory / "PD.DAT");
  const auto list = portdata::readPortRecords(pd, counter);
  return {list.names[index], loaded.details.timeZone, loaded.harmonics};
}

// Port `index` (from 1) of the default directory.
inline Port bundledPort(int index) { return portAt(dataset_test::bundledDirectory(), index); }

// The bundled port with this number, in whichever directory the world index puts it, so that
// a test keeps its ports when the default selection changes.  Every directory shares one
// constituent table, bundledConstituents().
inline Port bundledPortNumbered(int number) {
  const auto place = dataset_test::findPort(number);
  if (place.directory.empty()) throw std::runtime_error("no port " + std::to_string(number) + " in data/PORTS.TXT");
  return portAt(place.directory, static_cast<int>(place.index));
}

inline int bundledPortNamed(const std::string& name) {
  double counter = 0;
  auto pd = dataset_test::inputFile(dataset_test::bundledDirectory() / "PD.DAT");
  const auto list = portdata::readPortRecords(pd, counter);
  for (int i = 1; i <= list.count; ++i)
    if (list.names[i] == name) return i;
  return 0;
}

}  // namespace forecast_test
