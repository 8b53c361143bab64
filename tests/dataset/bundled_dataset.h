#pragma once
// The bundled data set read through the program's own readers, for the tests of this folder.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/tide_data.h"
#include "platform/dos_file_system.h"
#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_list.h"

namespace dataset_test {

inline std::filesystem::path dataFolder() { return std::filesystem::path(KORVANEL_SOURCE_DIR) / "data"; }

// The default data directory.
inline std::filesystem::path bundledDirectory() { return dataFolder() / "TIDEDATA"; }

// Every bundled data directory (a folder of data/ holding PD.DAT), by name.
inline std::vector<std::filesystem::path> dataDirectories() {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
    if (entry.is_directory() && std::filesystem::exists(entry.path() / "PD.DAT")) out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

// The rows of an RFC 4180 file (CRLF or LF line ends).
inline std::vector<std::vector<std::string>> readCsv(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    auto& field = rows.back().back();
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else quoted = false;
    } else if (c == '"') quoted = true;
    else if (c == ',') rows.back().emplace_back();
    else if (c == '\n') rows.emplace_back(1);
    else if (c != '\r') field += c;
  }
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

// Where a port of the world index lives: its directory and its place (from 1) in PD.DAT.
struct PortPlace {
  std::filesystem::path directory;
  double index = 0;
};

inline PortPlace findPort(int number) {
  const auto rows = readCsv(dataFolder() / "PORTS.TXT");
  std::string directory;
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i].size() > 1 && std::stoi(rows[i][0]) == number) directory = rows[i].back();
  if (directory.empty()) return {};
  const auto local = readCsv(dataFolder() / directory / "PORTS.TXT");
  for (std::size_t i = 1; i < local.size(); ++i)
    if (std::stoi(local[i][0]) == number) return {dataFolder() / directory, static_cast<double>(i)};
  return {};
}

inline platform::InputFile inputFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return platform::InputFile(std::move(bytes));
}

struct LoadedPort {
  portdata::PortHeader details;
  engine::HarmonicSet harmonics;
  portdata::HarmonicRecordStatus status = portdata::HarmonicRecordStatus::Missing;
};

// Port `index` (from 1) of a data directory's HC.DAT, read the way the program reads it.
inline LoadedPort loadPort(const std::filesystem::path& directory, double index) {
  LoadedPort p;
  auto file = inputFile(directory / "HC.DAT");
  p.status = portdata::readHarmonicRecord(file, index, p.details, p.harmonics, [](const std::string&) {});
  return p;
}

}  // namespace dataset_test
