#pragma once
// Puts the program's bundled data on the user's C: drive: every bundled data directory (a
// folder of the resources holding PD.DAT) and the world index PORTS.TXT.
//
// A directory that is not on the drive yet is copied into a hidden temporary folder beside it,
// checked against the original and only then renamed into place, so a copy cut short (a full
// disc) never looks like a data set; the next start tries again.  Into a directory already
// there, missing bundled files and bundled files an earlier version put there are copied
// (each through a temporary file); a file the user made or changed is never touched, and a
// directory in which any bundled file is the user's is left as it is.  C:\BUNDLED.VER records
// which files are the program's (bundled_files.h).
#include <filesystem>
#include <ostream>

namespace shell {

// Each failure, and each newer directory or file left out because the user changed theirs
// (once for each newer version), is one line on `problems` saying what and where.
void seedBundledData(const std::filesystem::path& resources, const std::filesystem::path& driveC,
                     std::ostream& problems);

}  // namespace shell
