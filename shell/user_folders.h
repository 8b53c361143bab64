#pragma once
// The per-user folders of the program: the default C: drive, seeded on first use with the
// bundled data set, and the default printer file.
#include <filesystem>

namespace shell {

struct UserFolders {
  std::filesystem::path driveC;       // holds TIDEDATA
  std::filesystem::path printerFile;  // every byte printed is appended here
};

// $XDG_DATA_HOME/korvanel (or ~/.local/share/korvanel): C/ and PRINTER.TXT.  Copies the
// bundled TIDEDATA from the resource folder into C/ when C/TIDEDATA does not exist yet.
UserFolders prepareUserFolders(const std::filesystem::path& resourceDirectory);

}  // namespace shell
