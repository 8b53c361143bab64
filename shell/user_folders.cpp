#include "shell/user_folders.h"

#include <cstdlib>
#include <system_error>

#include "shell/drive_seeding.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

fs::path dataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg);
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
  return fs::temp_directory_path();
}

}  // namespace

UserFolders userFolders() {
  const fs::path base = dataHome() / "korvanel";
  return UserFolders{base / "C", base / "PRINTER.TXT"};
}

UserFolders prepareUserFolders(const fs::path& resourceDirectory, std::ostream& problems) {
  const UserFolders folders = userFolders();
  std::error_code ec;
  fs::create_directories(folders.driveC, ec);
  if (ec) {
    problems << "korvanel: cannot create the folder of drive C: " << folders.driveC.string() << ": " << ec.message()
             << "\n";
    return folders;
  }
  seedBundledData(resourceDirectory, folders.driveC, problems);
  return folders;
}

}  // namespace shell
