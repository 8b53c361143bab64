// Linked with the data-file readers and nothing else of the program (no console, no session):
// reads the data directory C:\TIDEDATA of the folder given as drive C: and says what it found.
#include <cstdio>
#include <filesystem>

#include "portdata/readers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: readers_alone FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const platform::DosFileSystem files({{'C', folder}}, folder, folder);
  const char* directory = "C:\\TIDEDATA";
  try {
    const auto constituents = portdata::readConstituentFile(files, directory);
    const auto countries = portdata::readCountryFile(files, directory);
    const auto ports = portdata::readPortFile(files, directory);
    const auto last = portdata::readHarmonicRecord(files, directory, ports.count);
    std::printf("%g countries, %g ports; the last, %s, in %s\n", countries.count, ports.count,
                ports.names.at(ports.count).c_str(), portdata::countryName(countries, last.header.countryCode).c_str());
    const bool complete = last.status == portdata::HarmonicRecordStatus::Complete && constituents.speed[52] > 0;
    return complete ? 0 : 1;
  } catch (const platform::DosError& e) {
    std::fprintf(stderr, "readers_alone: error %d\n", e.number);
    return 1;
  }
}
