#include "commands/port_catalogue.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <map>
#include <set>
#include <system_error>

#include "commands/command_error.h"
#include "engine/has_tide.h"
#include "engine/hundreds_code.h"
#include "platform/name_case.h"
#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/data_paths.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_index.h"
#include "portdata/port_list.h"
#include "text/code_page_437.h"

namespace commands {

namespace fs = std::filesystem;
namespace err = platform::err;

namespace {

// How deep below the drive's folder data directories are looked for, and how many folders at
// most: a drive mapped onto a huge tree must not make every command crawl it.
constexpr int SearchDepth = 2;
constexpr int MaxFoldersSearched = 10000;

// PD.DAT pads its numbers ("0376 ").
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What a folder holds: its files by upper-case name, and its folders.  Listed once, since a
// drive may hold many directories and every command looks through them.
struct Listing {
  std::map<std::string, fs::path> files;
  std::vector<fs::path> folders;
};

Listing listingOf(const fs::path& folder) {
  Listing listing;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) listing.files.emplace(platform::upperAscii(it->path().filename().string()), it->path());
    else if (it->is_directory(typeError) && !it->is_symlink(typeError)) listing.folders.push_back(it->path());
  }
  return listing;
}

bool isDataDirectory(const Listing& listing) {
  return listing.files.count("PD.DAT") && listing.files.count("HC.DAT") && listing.files.count("XD.DAT");
}

std::string dosErrorText(const platform::DosError& e) {
  switch (e.number) {
    case err::FileNotFound: return "is missing";
    case err::PathNotFound: return "is missing (no such folder)";
    case err::AccessError: return "cannot be read (a folder, or no permission)";
    case err::InputPastEnd: return "ends too early";
    case err::BadNumber: return "holds a number field that is not a number";
    case err::FileTooLarge: return "is larger than its format allows";
    case err::IndexOutsideTable: return "holds more records than the program takes";
    case err::IllegalArgument: return "holds a count or code that cannot be";
    case err::OutOfTextSpace: return "announces more records than the program takes";
    default: return "cannot be read (error " + std::to_string(e.number) + ")";
  }
}

[[noreturn]] void dataFileFailure(const std::string& directory, std::string_view fileName,
                                  const platform::DosError& e) {
  throw CommandError("the data file " + portdata::dataFilePath(directory, fileName) + " " + dosErrorText(e));
}

// A directory without a port index: numbers and names from PD.DAT, countries from CC.DAT,
// positions and zones from the headers of HC.DAT, read once in order.
std::vector<forecast::PortInfo> portsFromDataFiles(const platform::DosFileSystem& files, const std::string& directory) {
  portdata::PortList list;
  portdata::CountryTable countries;
  std::unique_ptr<platform::InputFile> harmonic;
  try {
    list = portdata::readPortFile(files, directory);
  } catch (const platform::DosError& e) {
    dataFileFailure(directory, portdata::PortFileName, e);
  }
  try {
    countries = portdata::readCountryFile(files, directory);
  } catch (const platform::DosError& e) {
    dataFileFailure(directory, portdata::CountryFileName, e);
  }
  try {
    harmonic = files.openInput(portdata::dataFilePath(directory, portdata::HarmonicFileName));
  } catch (const platform::DosError& e) {
    dataFileFailure(directory, portdata::HarmonicFileName, e);
  }
  std::vector<forecast::PortInfo> ports;
  for (long i = 1; i <= static_cast<long>(list.count); ++i) {
    portdata::PortHeader header;
    engine::HarmonicSet set;
    if (portdata::readHarmonicRecord(*harmonic, 1, header, set) != portdata::HarmonicRecordStatus::Complete)
      throw CommandError("the data file " + portdata::dataFilePath(directory, portdata::HarmonicFileName) +
                         " is damaged at the record of port " + list.numbers[i]);
    forecast::PortInfo p;
    p.number = trimmed(list.numbers[i]);
    p.name = text::utf8FromCodePage437(trimmed(list.names[i]));
    p.country = text::utf8FromCodePage437(portdata::countryName(countries, header.countryCode));
    p.latitude = engine::decimalDegrees(header.latitude);
    p.longitude = engine::decimalDegrees(header.longitude);
    if (!portdata::zoneMinutesEast(std::lround(header.timeZone), p.zoneMinutesEast))
      throw CommandError("the data file " + portdata::dataFilePath(directory, portdata::HarmonicFileName) +
                         " gives port " + p.number + " an impossible zone");
    p.directory = directory;
    ports.push_back(std::move(p));
  }
  return ports;
}

std::string withoutLeadingZeros(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return std::string(first == std::string_view::npos ? "0" : digits.substr(first));
}

// The index's text, as the index reader would take it, or nothing when it would refuse it.
std::optional<std::string> indexText(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  const auto size = fs::file_size(file, ec);
  if (ec || size > portdata::MaxPortIndexBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (!in || in.gcount() != static_cast<std::streamsize>(text.size())) return std::nullopt;
  return text;
}

// The heading line and the records of the port number, when every line of the text is one
// record (no quoted field, which could hold a line end): a few lines to parse instead of
// thousands.
std::optional<std::string> recordsNumbered(std::string_view text, const std::string& number) {
  if (text.find('"') != std::string_view::npos) return std::nullopt;
  auto lineAt = [&](std::size_t begin) {
    const std::size_t end = text.find('\n', begin);
    return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end + 1 - begin);
  };
  std::string selected(lineAt(0));
  // Each place the number and its comma stand, preceded by nothing but zeros since the line's
  // start, is a record of that number.
  const std::string field = number + ",";
  for (std::size_t at = text.find(field, selected.size()); at != std::string_view::npos; at = text.find(field, at + 1)) {
    std::size_t begin = at;
    while (begin > 0 && text[begin - 1] == '0') --begin;
    if (begin < selected.size() || text[begin - 1] != '\n') continue;
    const std::string_view line = lineAt(begin);
    selected += line;
    at = begin + line.size() - 1;
  }
  return selected;
}

std::vector<forecast::PortInfo> portsOf(const platform::DosFileSystem& files, const Listing& listing,
                                        const std::string& directory, const PortFilter& filter) {
  const auto index = listing.files.find(std::string(portdata::PortIndexFileName));
  std::vector<forecast::PortInfo> ports;
  try {
    if (index == listing.files.end()) {
      ports = portsFromDataFiles(files, directory);
    } else if (!filter.number.empty()) {
      // A port asked for by number: only its records are read.  A fault in the selection is
      // reported from the whole index, so that the message names the right record.
      const std::optional<std::string> text = indexText(index->second);
      const std::optional<std::string> selected = text ? recordsNumbered(*text, filter.number) : std::nullopt;
      try {
        ports = selected ? portdata::parsePortIndex(*selected, directory, index->second.string())
                         : portdata::readPortIndex(index->second, directory);
      } catch (const portdata::PortIndexError&) {
        ports = portdata::readPortIndex(index->second, directory);
      }
    } else {
      ports = portdata::readPortIndex(index->second, directory);
    }
  } catch (const portdata::PortIndexError& e) {
    throw CommandError(std::string("the port index ") + e.what());
  }
  if (!filter.number.empty())
    std::erase_if(ports, [&](const forecast::PortInfo& p) { return !filter.keeps(p.number); });
  return ports;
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
    Listing listing = listingOf(root / relative);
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

bool PortFilter::keeps(const std::string& portNumber) const {
  if (number.empty()) return true;
  return !portNumber.empty() && portNumber.find_first_not_of("0123456789") == std::string::npos &&
         withoutLeadingZeros(portNumber) == number;
}

PortFilter PortFilter::numbered(const std::string& digits) { return {withoutLeadingZeros(digits)}; }

std::vector<forecast::PortInfo> driveCatalogue(const platform::DosFileSystem& files, const DataPlaces& places,
                                               const PortFilter& filter) {
  std::vector<forecast::PortInfo> ports;
  std::set<std::string> names;
  bool anyDirectory = false;  // a filtered catalogue may rightly be empty
  for (const FoundDirectory& d : dataDirectoriesUnder(places.driveC)) {
    anyDirectory = true;
    names.insert(platform::upperAscii(d.relative.string()));
    auto more = portsOf(files, d.listing, dosDirectory(d.relative), filter);
    ports.insert(ports.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  if (!places.bundled.empty()) {
    for (const fs::path& folder : listingOf(places.bundled).folders) {
      if (names.count(platform::upperAscii(folder.filename().string()))) continue;
      const Listing listing = listingOf(folder);
      if (!isDataDirectory(listing)) continue;
      anyDirectory = true;
      auto more = portsOf(files, listing, fs::absolute(folder).string(), filter);
      ports.insert(ports.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
  }
  if (ports.empty() && (filter.number.empty() || !anyDirectory))
    throw CommandError("no data directory on drive C: (" + places.driveC.string() + "); use --data DIR");
  return ports;
}

std::vector<forecast::PortInfo> directoryCatalogue(const platform::DosFileSystem& files, const fs::path& folder,
                                                   const PortFilter& filter) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw CommandError("--data " + folder.string() + " is not a directory");
  const fs::path absolute = fs::absolute(folder);
  const Listing listing = listingOf(absolute);
  if (!isDataDirectory(listing))
    throw CommandError("--data " + folder.string() + " is not a data directory (it needs XD.DAT, PD.DAT and HC.DAT)");
  return portsOf(files, listing, absolute.string(), filter);
}

PortConstants readPortConstants(const platform::DosFileSystem& files, const forecast::PortInfo& port) {
  PortConstants c;
  const std::string& dir = port.directory;
  try {
    c.constituents = portdata::readConstituentFile(files, dir);
  } catch (const platform::DosError& e) {
    dataFileFailure(dir, portdata::ConstituentFileName, e);
  }
  portdata::PortList list;
  try {
    list = portdata::readPortFile(files, dir);
  } catch (const platform::DosError& e) {
    dataFileFailure(dir, portdata::PortFileName, e);
  }
  const long index = portdata::placeOfPort(list, port.number);
  if (index == 0)
    throw CommandError("port " + port.number + " of the port index is not in " +
                       portdata::dataFilePath(dir, portdata::PortFileName));
  portdata::HarmonicRecord record;
  try {
    record = portdata::readHarmonicRecord(files, dir, static_cast<double>(index));
  } catch (const platform::DosError& e) {
    dataFileFailure(dir, portdata::HarmonicFileName, e);
  }
  if (record.status != portdata::HarmonicRecordStatus::Complete)
    throw CommandError("the data file " + portdata::dataFilePath(dir, portdata::HarmonicFileName) +
                       (record.status == portdata::HarmonicRecordStatus::Missing ? " has no record for port "
                                                                                  : " is damaged at the record of port ") +
                       port.number);
  if (!engine::hasTide(record.harmonics))
    throw NoTideError("port " + port.number + " " + port.name +
                      " has no harmonic constants (all are zero or missing): it cannot be predicted");
  c.harmonics = std::move(record.harmonics);
  return c;
}

}  // namespace commands
