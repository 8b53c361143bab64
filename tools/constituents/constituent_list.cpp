#include "tools/constituents/constituent_list.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace constituents {

namespace {

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Splits off the first n - 1 comma-separated fields; the last field keeps its commas (notes).
std::vector<std::string> splitFields(const std::string& line, int n) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (int i = 0; i < n - 1; ++i) {
    const auto comma = line.find(',', start);
    if (comma == std::string::npos) break;
    out.push_back(trim(line.substr(start, comma - start)));
    start = comma + 1;
  }
  out.push_back(trim(line.substr(start)));
  return out;
}

bool validCode(const std::string& code, std::size_t length) {
  if (code.size() != length) return false;
  for (char c : code)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

[[noreturn]] void fail(const std::filesystem::path& file, int line, const std::string& what) {
  throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

std::vector<std::string> contentLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

std::filesystem::path defaultTablePath() { return std::filesystem::path(KORVANEL_CONSTITUENT_DIR) / "constituents.txt"; }
std::filesystem::path defaultAliasPath() { return std::filesystem::path(KORVANEL_CONSTITUENT_DIR) / "aliases.txt"; }

std::vector<TableEntry> readConstituentTable(const std::filesystem::path& file) {
  std::vector<TableEntry> table;
  const auto lines = contentLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    if (trim(lines[i]).empty() || trim(lines[i])[0] == '#') continue;
    const auto f = splitFields(lines[i], 5);
    if (f.size() != 5) fail(file, lineNumber, "expected position, name, doodsonCode, nodalCode, note");
    TableEntry e;
    try {
      e.position = std::stoi(f[0]);
    } catch (const std::exception&) {
      fail(file, lineNumber, "bad position '" + f[0] + "'");
    }
    e.name = f[1];
    e.doodsonCode = f[2];
    e.nodalCode = f[3];
    e.note = f[4];
    if (e.position != static_cast<int>(table.size()) + 1)
      fail(file, lineNumber, "position " + f[0] + " out of order");
    if (!validCode(e.doodsonCode, 7)) fail(file, lineNumber, "doodsonCode must be 7 letters A..Z");
    if (!validCode(e.nodalCode, 8)) fail(file, lineNumber, "nodalCode must be 8 letters A..Z");
    table.push_back(e);
  }
  if (table.size() != 250) throw std::runtime_error(file.string() + ": " + std::to_string(table.size()) +
                                                    " constituents, the program needs 250");
  return table;
}

std::vector<SourceAlias> readSourceAliases(const std::filesystem::path& file) {
  std::vector<SourceAlias> aliases;
  const auto lines = contentLines(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    if (trim(lines[i]).empty() || trim(lines[i])[0] == '#') continue;
    const auto f = splitFields(lines[i], 7);
    if (f.size() != 7) fail(file, lineNumber, "expected source, name, table name, doodsonCode, nodalCode, extra phase, note");
    SourceAlias a{f[0], f[1], f[2], f[3], f[4], 0, f[6]};
    try {
      a.extraPhase = std::stod(f[5]);
    } catch (const std::exception&) {
      fail(file, lineNumber, "bad extra phase '" + f[5] + "'");
    }
    if (!validCode(a.doodsonCode, 7) || !validCode(a.nodalCode, 8)) fail(file, lineNumber, "bad code");
    aliases.push_back(a);
  }
  return aliases;
}

std::vector<datafiles::ConstituentRecord> constituentRecords(const std::vector<TableEntry>& table) {
  std::vector<datafiles::ConstituentRecord> records;
  for (const auto& e : table) records.push_back({e.doodsonCode, e.nodalCode});
  return records;
}

std::string normalisedName(const std::string& name) {
  std::string out;
  for (char c : trim(name))
    if (c != '(' && c != ')') out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return out;
}

std::optional<Resolution> resolveName(const std::string& source, const std::string& name,
                                      const std::vector<TableEntry>& table, const std::vector<SourceAlias>& aliases) {
  const std::string key = normalisedName(name);
  auto entryNamed = [&](const std::string& n) -> const TableEntry* {
    for (const auto& e : table)
      if (normalisedName(e.name) == normalisedName(n)) return &e;
    return nullptr;
  };
  // A source-specific definition wins over the general ones, and both over the table's own name.
  for (const char* wanted : {"source", "*"}) {
    for (const auto& a : aliases) {
      const bool sourceMatches = std::string(wanted) == "source" ? a.source == source : a.source == "*";
      if (sourceMatches && normalisedName(a.name) == key) {
        const TableEntry* e = entryNamed(a.tableName);
        if (!e) return std::nullopt;
        return Resolution{e, &a};
      }
    }
  }
  if (const TableEntry* e = entryNamed(key)) return Resolution{e, nullptr};
  return std::nullopt;
}

}  // namespace constituents
