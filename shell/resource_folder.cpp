#include "shell/resource_folder.h"

#include <system_error>

#include "modules/module_entry.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// The default data directory, the help file and the emblem: any one marks a resource folder.
constexpr const char* ResourceNames[] = {"TIDEDATA", "MOXI.HLP", "INSIGNE.GRH"};

bool holdsResources(const fs::path& folder) {
  std::error_code ec;
  for (const char* name : ResourceNames)
    if (fs::exists(folder / name, ec)) return true;
  return false;
}

}  // namespace

fs::path executableFolder(const fs::path& argv0) {
  if (auto folder = modules::programFolder()) return *folder;
  std::error_code ec;
  const fs::path guessed = fs::weakly_canonical(fs::absolute(argv0, ec), ec);
  return ec ? fs::current_path(ec) : guessed.parent_path();
}

fs::path findResourceFolder(const fs::path& executableFolder, const fs::path& installedRelative) {
  for (const fs::path& candidate :
       {executableFolder, (executableFolder / installedRelative).lexically_normal(), executableFolder / "resources"})
    if (holdsResources(candidate)) return candidate;
  return executableFolder;
}

}  // namespace shell
