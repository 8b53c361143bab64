#include "shell/seeding_check.h"

#include <fstream>
#include <string>
#include <system_error>

namespace shell {

namespace fs = std::filesystem;

namespace {

// Every seeding rewrites this record of what it put on the drive (bundled_files.h).
constexpr const char* SeedingRecord = "BUNDLED.VER";
constexpr const char* DataDirectoryMark = "PD.DAT";

bool newerThan(const fs::path& file, fs::file_time_type time) {
  std::error_code ec;
  const auto t = fs::last_write_time(file, ec);
  return ec || t > time;
}

bool anyBundledFileNewer(const fs::path& resources, const fs::path& driveC, fs::file_time_type seeded) {
  std::error_code ec;
  for (fs::directory_iterator it(resources, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory(ec)) {
      if (newerThan(it->path(), seeded)) return true;
      continue;
    }
    if (!fs::exists(it->path() / DataDirectoryMark, ec)) continue;
    if (!fs::is_directory(driveC / it->path().filename(), ec)) return true;
    for (fs::directory_iterator f(it->path(), ec); !ec && f != end; f.increment(ec))
      if (newerThan(f->path(), seeded)) return true;
  }
  return false;
}

}  // namespace

bool seedingNeeded(const fs::path& resources, const fs::path& driveC) {
  std::error_code ec;
  const auto seeded = fs::last_write_time(driveC / SeedingRecord, ec);
  if (ec) return true;
  const fs::path manifestFile = resources / BundledManifestName;
  const auto built = fs::last_write_time(manifestFile, ec);
  std::ifstream manifest(manifestFile);
  std::string line;
  if (ec || !manifest || !std::getline(manifest, line)) return anyBundledFileNewer(resources, driveC, seeded);
  if (built > seeded) return true;
  // "<digest> TIDEDATA/HC.DAT": the files of a directory are listed one after the other.
  std::string previous;
  while (std::getline(manifest, line)) {
    const auto path = line.find(' ');
    const auto slash = line.find('/', path);
    if (path == std::string::npos || slash == std::string::npos) continue;
    const std::string name = line.substr(path + 1, slash - path - 1);
    if (name != previous && !fs::is_directory(driveC / name, ec)) return true;
    previous = name;
  }
  return false;
}

}  // namespace shell
