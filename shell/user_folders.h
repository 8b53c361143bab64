#pragma once
// The per-user folders of the program: the default C: drive, which receives the bundled data
// (drive_seeding.h), and the default printer file.
#include <filesystem>
#include <ostream>

namespace shell {

struct UserFolders {
  std::filesystem::path driveC;       // holds the data directories
  std::filesystem::path printerFile;  // every byte printed is appended here
};

// $XDG_DATA_HOME/korvanel (or ~/.local/share/korvanel): C/ and PRINTER.TXT, as paths only.
UserFolders userFolders();

// The same folders, made, with the bundled data of the resource folder brought onto C/; what
// fails is told on `problems`, and the program runs on with what is there.
UserFolders prepareUserFolders(const std::filesystem::path& resourceDirectory, std::ostream& problems);

}  // namespace shell
