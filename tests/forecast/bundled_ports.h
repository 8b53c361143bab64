#pragma once
// Ports of the bundled data set, read with the program's readers, for the forecast tests.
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

// Bundled port `index` (from 1).
inline Port bundledPort(int index) {
  const auto loaded = dataset_test::loadPort(dataset_test::bundledDirectory(), index);
  double counter = 0;
  auto pd = dataset_test::inputFile(dataset_test::bundledDirectory() / "PD.DAT");
  const auto list = portdata::readPortRecords(pd, counter);
  return {list.names[index], loaded.details.timeZone, loaded.harmonics};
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
