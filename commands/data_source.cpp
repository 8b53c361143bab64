#include "commands/data_source.h"

#include <system_error>

#include "commands/port_catalogue.h"
#include "shell/user_folders.h"

namespace commands {

namespace fs = std::filesystem;

namespace {

// Every seeding of the drive rewrites this record of what it put there (shell/bundled_files.h).
constexpr const char* SeedingRecord = "BUNDLED.VER";

bool newerThan(const fs::path& file, fs::file_time_type time) {
  std::error_code ec;
  const auto t = fs::last_write_time(file, ec);
  return ec || t > time;
}

// Seeding reads every bundled file and its copy on the drive through: many times a short
// command's own work.  It is needed only when the drive was never seeded, a bundled file is
// newer than the last seeding, or a bundled data directory is not on the drive.
bool seedingNeeded(const fs::path& resources, const fs::path& driveC) {
  std::error_code ec;
  const auto seeded = fs::last_write_time(driveC / SeedingRecord, ec);
  if (ec) return true;
  for (fs::directory_iterator it(resources, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_directory(ec)) {
      if (newerThan(it->path(), seeded)) return true;
      continue;
    }
    if (!fs::exists(it->path() / "PD.DAT", ec)) continue;
    if (!fs::is_directory(driveC / it->path().filename(), ec)) return true;
    for (fs::directory_iterator f(it->path(), ec); !ec && f != end; f.increment(ec))
      if (newerThan(f->path(), seeded)) return true;
  }
  return false;
}

}  // namespace

DataSource openDataSource(const DataOption& option, const Environment& env, const PortFilter& filter) {
  shell::UserFolders folders = shell::userFolders();
  if (!option.directory && seedingNeeded(env.resourceDirectory, folders.driveC))
    folders = shell::prepareUserFolders(env.resourceDirectory, env.err);
  DataSource source;
  source.files = std::make_unique<platform::DosFileSystem>(std::map<char, fs::path>{{'C', folders.driveC}},
                                                          fs::current_path(), env.resourceDirectory);
  source.ports = option.directory
                     ? directoryCatalogue(*source.files, *option.directory, filter)
                     : driveCatalogue(*source.files, DataPlaces{folders.driveC, env.resourceDirectory}, filter);
  return source;
}

}  // namespace commands
