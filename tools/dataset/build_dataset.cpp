// build_dataset: writes a complete data directory from station sources.
//
//   build_dataset --out DIR [--json STATIONS.json]... [--tcd FILE --tcd-station NAME...]
//
// Prints the constituents each port drops (with their amplitudes) and refuses, with a message
// and exit status 1, any station it cannot convert.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "tools/constituents/constituent_list.h"
#include "tools/dataset/dataset_writer.h"
#include "tools/dataset/json_stations.h"
#include "tools/dataset/tcd_stations.h"

int main(int argc, char** argv) {
  std::string out, tcd = dataset::newestHarmonicsFile().string();
  std::vector<std::string> jsonFiles, tcdNames;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue) out = argv[++i];
    else if (a == "--json" && hasValue) jsonFiles.push_back(argv[++i]);
    else if (a == "--tcd" && hasValue) tcd = argv[++i];
    else if (a == "--tcd-station" && hasValue) tcdNames.push_back(argv[++i]);
    else {
      std::fprintf(stderr, "usage: build_dataset --out DIR [--json FILE]... [--tcd FILE] [--tcd-station NAME]...\n");
      return 2;
    }
  }
  if (out.empty() || (jsonFiles.empty() && tcdNames.empty())) {
    std::fprintf(stderr, "build_dataset: give --out and at least one source\n");
    return 2;
  }
  try {
    const auto table = constituents::readConstituentTable();
    const auto aliases = constituents::readSourceAliases();
    const dataset::ConversionContext context{
        table, aliases,
        engine::computeDayNumber(dataset::DefaultReferenceDay, dataset::DefaultReferenceMonth,
                                 dataset::DefaultReferenceYear)};
    std::vector<dataset::SourceStation> stations;
    for (const auto& f : jsonFiles)
      for (auto& s : dataset::readJsonStations(f)) stations.push_back(std::move(s));
    if (!tcdNames.empty())
      for (auto& s : dataset::readTcdStations(tcd, tcdNames)) stations.push_back(std::move(s));

    std::vector<dataset::ConvertedPort> ports;
    double largestDrop = 0;
    for (const auto& s : stations) {
      ports.push_back(dataset::convertStation(s, context));
      for (const auto& d : ports.back().dropped) {
        std::printf("dropped %-10s %8.1f mm  %s %s (%s)\n", d.name.c_str(), d.amplitudeMm, s.source.c_str(),
                    s.sourceId.c_str(), s.name.c_str());
        if (d.amplitudeMm > largestDrop) largestDrop = d.amplitudeMm;
      }
    }
    dataset::writeDataSet(out, ports, table);
    std::printf("%zu ports written to %s; largest dropped constituent %.1f mm\n", ports.size(), out.c_str(),
                largestDrop);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "build_dataset: %s\n", e.what());
    return 1;
  }
  return 0;
}
