#pragma once
// The program's 250 constituents as the readable table lists them (one line each: position,
// name, argument code, nodal code, note), and the names and definitions other tables use for
// the same spectral lines.  The data-set builder turns the first into XD.DAT and uses the second
// to move phases from a source's definition to the table's.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/datafiles/datafiles_writer.h"

namespace constituents {

struct TableEntry {
  int position = 0;  // 1..250
  std::string name;
  std::string doodsonCode;  // 7 letters
  std::string nodalCode;    // 8 letters
  std::string note;
};

// A source's name for a constituent of the table.  The source's argument is the one the two
// codes give plus extraPhase (degrees); the table entry's is its own.
struct SourceAlias {
  std::string source;  // "noaa", "ticon", "tcd", or "*" for every source
  std::string name;
  std::string tableName;
  std::string doodsonCode;
  std::string nodalCode;
  double extraPhase = 0;
  std::string note;
};

std::filesystem::path defaultTablePath();
std::filesystem::path defaultAliasPath();

// Both readers throw std::runtime_error naming the file and line of anything malformed; the table
// must hold positions 1..250 in order.
std::vector<TableEntry> readConstituentTable(const std::filesystem::path& file = defaultTablePath());
std::vector<SourceAlias> readSourceAliases(const std::filesystem::path& file = defaultAliasPath());

std::vector<datafiles::ConstituentRecord> constituentRecords(const std::vector<TableEntry>& table);

// Upper case, parentheses removed: "2(MS)8", "2ms8" and "2MS8" are one name.
std::string normalisedName(const std::string& name);

// What a source constituent becomes in the table: position and the alias that defines it
// (empty when the source uses the table's own definition).
struct Resolution {
  const TableEntry* entry = nullptr;
  const SourceAlias* alias = nullptr;
};
std::optional<Resolution> resolveName(const std::string& source, const std::string& name,
                                      const std::vector<TableEntry>& table,
                                      const std::vector<SourceAlias>& aliases);

}  // namespace constituents
