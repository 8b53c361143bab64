#pragma once
// Writes the four files of a data directory: the constituent file XD.DAT, the country code
// file CC.DAT, the port data file PD.DAT (comma-separated text, CR LF line ends) and the
// harmonic constants file HC.DAT (little-endian doubles, scaled).  Used by the data-set builder
// and by tests, which also make broken files from these texts.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace datafiles {

inline constexpr double FileScaleFactor = 2.5;
inline constexpr int TextCodeOffset = 17;

struct ConstituentRecord {
  std::string doodsonCode;  // 7 letters
  std::string nodalCode;    // 8 letters
};

struct CountryRecord {
  int code = 0;
  std::string name;
};

struct PortRecord {
  std::string number;  // written quoted, so "0001 " keeps its trailing blank
  std::string name;
};

// One constituent of a port: its number (1..250), amplitude in millimetres, phase in tenths
// of a degree.
struct HarmonicTriple {
  double constituent = 0;
  double amplitudeMm = 0;
  double phaseTenths = 0;
};

struct PortConstants {
  std::string numberText;  // the port number text stored in the record
  double countryCode = 0;
  double latitude = 0;     // signed degrees x 100 + minutes
  double longitude = 0;
  double timeZone = 0;     // hours x 100 + minutes to add to local time for UT
  double heightMeanLevelMm = 0;
  double eventMeanLevelMm = 0;
  std::array<double, 5> reserved{};
  std::vector<HarmonicTriple> heights;
  std::vector<HarmonicTriple> events;  // empty: the event set is the height set
};

// Quotes a text field (the marks keep its blanks and commas).
std::string quoted(const std::string& text);

std::string constituentFileText(const std::vector<ConstituentRecord>& records);
std::string countryFileText(const std::vector<CountryRecord>& records);
std::string portFileText(const std::vector<PortRecord>& records);
// One HC.DAT record; the file is the records of all ports one after another.
std::string harmonicRecordBytes(const PortConstants& port, double scale = FileScaleFactor,
                                int textOffset = TextCodeOffset);
std::string harmonicFileBytes(const std::vector<PortConstants>& ports, double scale = FileScaleFactor,
                              int textOffset = TextCodeOffset);

void writeFile(const std::filesystem::path& file, const std::string& bytes);

// A whole data directory (the folder is created when missing).
void writeDataDirectory(const std::filesystem::path& directory,
                        const std::vector<ConstituentRecord>& constituents,
                        const std::vector<CountryRecord>& countries,
                        const std::vector<PortRecord>& ports,
                        const std::vector<PortConstants>& constants);

}  // namespace datafiles
