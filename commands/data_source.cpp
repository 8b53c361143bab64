#include "commands/data_source.h"

#include <system_error>

#include "commands/port_catalogue.h"
#include "shell/seeding_check.h"
#include "shell/user_folders.h"

namespace commands {

namespace fs = std::filesystem;

DataSource openDataSource(const DataOption& option, const Environment& env, const PortFilter& filter) {
  shell::UserFolders folders = shell::userFolders();
  if (!option.directory && shell::seedingNeeded(env.resourceDirectory, folders.driveC))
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
