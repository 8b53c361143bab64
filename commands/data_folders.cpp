#include "commands/data_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "platform/name_case.h"

namespace commands {

namespace fs = std::filesystem;

namespace {

// How deep below the drive's folder data directories are looked for, and how many folders at
// most: a drive mapped onto a huge tree must not make every command crawl it.
constexpr int SearchDepth = 2;
constexpr int MaxFoldersSearched = 10000;

// folder / name, as text.
std::string pathIn(const fs::path& folder, std::string_view name) {
  std::string path = folder.native();
  if (!path.ends_with('/')) path += '/';
  return path += name;
}

// The files of a data directory with a port index are usually named in capitals: looked for by
// those names first, a folder is listed only when one is missing (named otherwise, or not
// there).  Listing a folder costs more than a few looks, and a drive holds many directories.
std::optional<Listing> dataDirectoryInCapitals(const fs::path& folder) {
  Listing listing;
  for (const char* name : {"PD.DAT", "HC.DAT", "XD.DAT", "PORTS.TXT"}) {
    std::string file = pathIn(folder, name);
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    listing.files.emplace(name, std::move(file));
  }
  return listing;
}

struct FoundDirectory {
  fs::path relative;  // to the folder searched
  Listing listing;
};

// Data directories under `root`, sorted by name; a data directory is not searched further.
std::vector<FoundDirectory> dataDirectoriesUnder(const fs::path& root) {
  std::vector<FoundDirectory> found;
  std::vector<std::pair<fs::path, int>> pending{{fs::path(), 0}};
  int searched = 0;
  while (!pending.empty() && searched < MaxFoldersSearched) {
    const auto [relative, depth] = pending.back();
    pending.pop_back();
    ++searched;
    Listing listing = relative.empty() ? listingOf(root) : dataListingOf(root / relative);
    if (!relative.empty() && isDataDirectory(listing)) {
      found.push_back({relative, std::move(listing)});
      continue;
    }
    if (depth < SearchDepth)
      for (const fs::path& folder : listing.folders) pending.emplace_back(relative / folder.filename(), depth + 1);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.relative < b.relative; });
  return found;
}

std::string dosDirectory(const fs::path& relative) {
  std::string text = "C:";
  for (const auto& part : relative) text += "\\" + part.string();
  return text;
}

}  // namespace

Listing listingOf(const fs::path& folder) {
  Listing listing;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return listing;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool file = entry->d_type == DT_REG, directory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      // A link, or a file system that does not say: the entry itself, and what it names.
      struct stat info {};
      const bool link = entry->d_type == DT_LNK ||
                        (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode));
      const bool named = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0;
      file = named && S_ISREG(info.st_mode);
      directory = named && !link && S_ISDIR(info.st_mode);
    }
    if (file) listing.files.emplace(platform::upperAscii(std::string(name)), pathIn(folder, name));
    else if (directory) listing.folders.push_back(folder / name);
  }
  ::closedir(dir);
  return listing;
}

bool isDataDirectory(const Listing& listing) {
  return listing.files.count("PD.DAT") && listing.files.count("HC.DAT") && listing.files.count("XD.DAT");
}

Listing dataListingOf(const fs::path& folder) {
  if (std::optional<Listing> capitals = dataDirectoryInCapitals(folder)) return std::move(*capitals);
  return listingOf(folder);
}

std::vector<DataDirectory> dataDirectoriesOf(const DataPlaces& places) {
  std::vector<DataDirectory> directories;
  std::set<std::string> names;
  for (FoundDirectory& d : dataDirectoriesUnder(places.driveC)) {
    names.insert(platform::upperAscii(d.relative.string()));
    directories.push_back({dosDirectory(d.relative), std::move(d.listing)});
  }
  if (places.bundled.empty()) return directories;
  for (const fs::path& folder : listingOf(places.bundled).folders) {
    if (names.count(platform::upperAscii(folder.filename().string()))) continue;
    Listing listing = dataListingOf(folder);
    if (isDataDirectory(listing)) directories.push_back({fs::absolute(folder).string(), std::move(listing)});
  }
  return directories;
}

}  // namespace commands
