#include "shell/user_folders.h"

#include <cstdlib>
#include <system_error>

namespace shell {

namespace fs = std::filesystem;

namespace {

fs::path dataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg);
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
  return fs::temp_directory_path();
}

}  // namespace

UserFolders prepareUserFolders(const fs::path& resourceDirectory) {
  const fs::path base = dataHome() / "korvanel";
  UserFolders folders{base / "C", base / "PRINTER.TXT"};
  std::error_code ec;
  fs::create_directories(folders.driveC, ec);
  const fs::path bundled = resourceDirectory / "TIDEDATA";
  if (!fs::exists(folders.driveC / "TIDEDATA", ec) && fs::exists(bundled, ec))
    fs::copy(bundled, folders.driveC / "TIDEDATA", fs::copy_options::recursive, ec);
  return folders;
}

}  // namespace shell
