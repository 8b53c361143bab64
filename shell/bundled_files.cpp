#include "shell/bundled_files.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace shell {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ListHeader = "KORVANEL BUNDLED FILES 1";

struct EarlierFile {
  std::string_view path;
  FileDigest digest;
};

// Every version of the bundled files that the program copied to C: before it kept
// BUNDLED.VER: the digests of data/TIDEDATA's files in each commit before that one (only
// TIDEDATA was copied then).
constexpr std::array<EarlierFile, 14> EarlierFiles{{
    {"TIDEDATA/ATTRIBUTION.TXT", 0x0f0c255ebfac386cULL},
    {"TIDEDATA/ATTRIBUTION.TXT", 0x57daacb3a963e759ULL},
    {"TIDEDATA/CC.DAT", 0x8162ae8c80a87629ULL},
    {"TIDEDATA/CC.DAT", 0xc1abadcbb1aa9a81ULL},
    {"TIDEDATA/HC.DAT", 0x0662531fda03b36dULL},
    {"TIDEDATA/HC.DAT", 0x2343271a43276b2eULL},
    {"TIDEDATA/HC.DAT", 0x394761aab4ab1288ULL},
    {"TIDEDATA/PD.DAT", 0x48320a81386fcf91ULL},
    {"TIDEDATA/PD.DAT", 0xec942c9490b72c0bULL},
    {"TIDEDATA/PORTS.TXT", 0x4056b391b92cd8ddULL},
    {"TIDEDATA/PORTS.TXT", 0x829148d000dcb842ULL},
    {"TIDEDATA/PORTS.TXT", 0xbb30112f5ef1f5e2ULL},
    {"TIDEDATA/XD.DAT", 0x7294ccb780a65fe3ULL},
    {"TIDEDATA/XD.DAT", 0x787f6b22581edecbULL},
}};

}  // namespace

FileDigest digestOfFile(const fs::path& file) {
  constexpr FileDigest Basis = 0xcbf29ce484222325ULL, Prime = 0x100000001b3ULL;
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  FileDigest h = Basis;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      h ^= static_cast<unsigned char>(buffer[i]);
      h *= Prime;
    }
  }
  return h;
}

BundledList readBundledList(const fs::path& listFile) {
  BundledList list;
  std::ifstream in(listFile);
  std::string line;
  if (!std::getline(in, line) || line != ListHeader) return list;
  while (std::getline(in, line)) {
    const bool told = line.starts_with('!');
    std::istringstream fields(told ? line.substr(1) : line);
    std::string hex, path;
    if (!(fields >> hex) || hex.size() != 16 || !std::getline(fields >> std::ws, path) || path.empty()) continue;
    char* end = nullptr;
    const FileDigest digest = std::strtoull(hex.c_str(), &end, 16);
    if (end == hex.c_str() + hex.size()) (told ? list.told : list.ours)[path] = digest;
  }
  return list;
}

bool writeBundledList(const fs::path& listFile, const BundledList& list) {
  const fs::path temporary = listFile.parent_path() / ("." + listFile.filename().string() + ".new");
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << ListHeader << "\n";
    auto write = [&](const DigestMap& map, const char* mark) {
      for (const auto& [path, digest] : map) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
        out << mark << hex << " " << path << "\n";
      }
    };
    write(list.ours, "");
    write(list.told, "!");
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, listFile, ec);
  return !ec;
}

bool earlierBundledFile(const std::string& path, FileDigest digest) {
  for (const EarlierFile& f : EarlierFiles)
    if (f.path == path && f.digest == digest) return true;
  return false;
}

}  // namespace shell
