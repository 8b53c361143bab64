#pragma once
// Where the program finds its resources (the bundled data directories, the help file and the
// emblem picture), worked out from where the running binary is, so that a build tree, an
// installed copy and a copied folder all work without a path compiled in.
#include <filesystem>

namespace shell {

// The folder of the running executable (from /proc/self/exe, else from argv0).
std::filesystem::path executableFolder(const std::filesystem::path& argv0);

// The first of these that holds any resource: the executable's folder itself (resources
// beside the binary), installedRelative under it (an installed program: ../share/korvanel
// from bin/), and resources/ under it (the build tree).  When none does, the executable's
// folder: the screens then report the missing files as they always have.
std::filesystem::path findResourceFolder(const std::filesystem::path& executableFolder,
                                         const std::filesystem::path& installedRelative);

}  // namespace shell
