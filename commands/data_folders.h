#pragma once
// Where a command's data directories are: the data directories of drive C: (the per-user
// folder, searched two levels deep) and the bundled ones the drive has none of by name, each
// with what it holds.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace commands {

// Where the data directories are: the C: drive's folder (the per-user one), searched for data
// directories, and the bundled ones, which count when the drive has none of that name.
struct DataPlaces {
  std::filesystem::path driveC;
  std::filesystem::path bundled;
};

// What a folder holds: its files (regular ones, also through a link) by upper-case name, and
// its folders (not through a link, so that no search goes round in a loop).  Listed once, since
// a drive may hold many directories and every command looks through them.
struct Listing {
  std::map<std::string, std::string> files;  // host paths: made by the hundred, kept as plain text
  std::vector<std::filesystem::path> folders;
};

// A folder's listing.
Listing listingOf(const std::filesystem::path& folder);

// It holds PD.DAT, HC.DAT and XD.DAT.
bool isDataDirectory(const Listing& listing);

// The listing of a folder that may be a data directory: only its data files when they are
// named in capitals (looking them up by name costs less than listing the folder).
Listing dataListingOf(const std::filesystem::path& folder);

struct DataDirectory {
  std::string name;  // as its ports name it: "C:\TIDEDATA", or a host folder
  Listing listing;
};

// The data directories of the drive, sorted by name, then the bundled ones it has none of.
std::vector<DataDirectory> dataDirectoriesOf(const DataPlaces& places);

}  // namespace commands
