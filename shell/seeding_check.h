#pragma once
// Whether drive C: needs seeding (drive_seeding.h) before a command reads it.  Seeding reads
// every bundled file and its copy on the drive through, many times a short command's own work.
#include <filesystem>

namespace shell {

// The build writes this beside the bundled data after every change of it
// (data/bundled_manifest.cmake): a heading line, then "<SHA-256> <path under C:>" for each
// bundled file, sorted.
inline constexpr const char* BundledManifestName = "BUNDLED.SUM";

// True when the drive was never seeded, a bundled data directory is missing from it, or
// bundled data are newer than its last seeding.  With the manifest, its time stands for every
// bundled file's and it names the directories; without one (a resource folder not made by the
// build), every bundled file is looked at.
bool seedingNeeded(const std::filesystem::path& resources, const std::filesystem::path& driveC);

}  // namespace shell
