#pragma once
// The names of the data set's files, appended to a directory text exactly as it was typed.
#include <cstddef>
#include <string>
#include <string_view>

namespace portdata {

inline constexpr std::string_view ConstituentFileName = "\\XD.DAT";
inline constexpr std::string_view CountryFileName = "\\CC.DAT";
inline constexpr std::string_view PortFileName = "\\PD.DAT";
inline constexpr std::string_view HarmonicFileName = "\\HC.DAT";

// The most each file can need: 250 constituents, 55 countries or 400 ports of short text
// fields, and 400 harmonic records of at most 250 + 250 triples (24 bytes each) with their
// header and number text.
inline constexpr std::size_t TextFileLimit = 1024 * 1024;
inline constexpr std::size_t HarmonicFileLimit = 8 * 1024 * 1024;

// "C:\TIDEDATA" and "\XD.DAT" give "C:\TIDEDATA\XD.DAT" (no separator is added or removed).
inline std::string dataFilePath(std::string_view directory, std::string_view fileName) {
  return std::string(directory) + std::string(fileName);
}

}  // namespace portdata
