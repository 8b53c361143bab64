#include "commands/data_source.h"

#include "commands/port_catalogue.h"
#include "shell/user_folders.h"

namespace commands {

DataSource openDataSource(const DataOption& option, const Environment& env) {
  const shell::UserFolders folders = shell::prepareUserFolders(env.resourceDirectory, env.err);
  DataSource source;
  source.files = std::make_unique<platform::DosFileSystem>(std::map<char, std::filesystem::path>{{'C', folders.driveC}},
                                                          std::filesystem::current_path(), env.resourceDirectory);
  source.ports = option.directory ? directoryCatalogue(*source.files, *option.directory)
                                  : driveCatalogue(*source.files, DataPlaces{folders.driveC, env.resourceDirectory});
  return source;
}

}  // namespace commands
