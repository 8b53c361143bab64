#pragma once
// Which files of the user's C: drive are the program's own bundled data, so that a new version
// can bring its data without touching what the user made or changed there.
//
// C:\BUNDLED.VER lists every bundled file as the program last put it on the drive:
//   KORVANEL BUNDLED FILES 1
//   <16 hex digits: the file's digest> <its path under C:, names separated by "/">
// and, after a "!", the newer bundled data the user was told were not put in place because
// of their changes (the digest of those bundled data), so they are told once:
//   !<16 hex digits> <path of the file or directory under C:>
// A file whose digest is the listed one (or that of a file an earlier version bundled, before
// this list existed) is still the program's; any other content is the user's.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace shell {

// FNV-1a, 64 bits: enough to tell a changed file, it guards against no one.
using FileDigest = std::uint64_t;
// The digest of a file's bytes; a file that cannot be read gives 0.
FileDigest digestOfFile(const std::filesystem::path& file);

// Path under C: ("TIDEDATA/HC.DAT") -> digest.
using DigestMap = std::map<std::string, FileDigest>;
struct BundledList {
  DigestMap ours;  // the program's files on the drive
  DigestMap told;  // newer bundled data the user was told were left out
};

// The list on the drive; empty when there is none or it cannot be read.
BundledList readBundledList(const std::filesystem::path& listFile);
// Writes the list through a temporary file, so it is whole or the old one; false on failure.
bool writeBundledList(const std::filesystem::path& listFile, const BundledList& list);

// Whether `digest` is that of a file an earlier version put at `path` (seeded before
// BUNDLED.VER existed).
bool earlierBundledFile(const std::string& path, FileDigest digest);

}  // namespace shell
