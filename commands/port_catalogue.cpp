#include "commands/port_catalogue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <system_error>

#include "commands/command_error.h"
#include "commands/data_folders.h"
#include "engine/has_tide.h"
#include "engine/hundreds_code.h"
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

// PD.DAT pads its numbers ("0376 ").
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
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

// The index's text into `text` (whose room is kept from directory to directory), as the index
// reader would take it; false when it would refuse it.  The listing found a regular file: the
// open cannot hang on a FIFO put in its place since, and the file is checked again.
bool readIndexText(const std::string& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::uintmax_t>(info.st_size) <= portdata::MaxPortIndexBytes;
  if (read) {
    text.resize(static_cast<std::size_t>(info.st_size));
    for (std::size_t got = 0; read && got < text.size();) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      read = n > 0;
      if (read) got += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return read;
}

// The heading line and the records of the port number, when every line of the text is one
// record (no quoted field, which could hold a line end): a few lines to parse instead of
// thousands.  A record of the number is a line whose first field is the number after nothing
// but zeros.
std::optional<std::string> recordsNumbered(std::string_view text, const std::string& number) {
  if (text.find('"') != std::string_view::npos) return std::nullopt;
  std::string selected;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size() - 1) + 1;
    const std::string_view line = text.substr(begin, end - begin);
    const std::string_view first = line.substr(0, line.find(','));
    if (begin == 0 || (first.size() < line.size() && first.ends_with(number) &&
                       first.find_first_not_of('0') >= first.size() - number.size()))
      selected += line;
    begin = end;
  }
  return selected;
}

// The ports of a data directory, appended to `ports`.  `wholeText`: the index's text when it
// was read already; `indexText`: room for an index's text, kept from directory to directory.
void appendPortsOf(const platform::DosFileSystem& files, const Listing& listing, const std::string& directory,
                   const PortFilter& filter, const std::string* wholeText, std::string& indexText,
                   std::vector<forecast::PortInfo>& ports) {
  const auto index = listing.files.find(std::string(portdata::PortIndexFileName));
  const std::size_t first = ports.size();
  auto append = [&](std::vector<forecast::PortInfo> more) {
    ports.insert(ports.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  };
  try {
    if (index == listing.files.end()) {
      append(portsFromDataFiles(files, directory));
    } else if (!filter.number.empty()) {
      // A port asked for by number: only its records are read.  A fault in the selection is
      // reported from the whole index, so that the message names the right record.
      const std::optional<std::string> selected =
          readIndexText(index->second, indexText) ? recordsNumbered(indexText, filter.number) : std::nullopt;
      try {
        append(selected ? portdata::parsePortIndex(*selected, directory, index->second)
                        : portdata::readPortIndex(index->second, directory));
      } catch (const portdata::PortIndexError&) {
        append(portdata::readPortIndex(index->second, directory));
      }
    } else if (wholeText) {
      portdata::appendPortIndex(*wholeText, directory, index->second, ports);
    } else {
      append(portdata::readPortIndex(index->second, directory));  // or its error
    }
  } catch (const portdata::PortIndexError& e) {
    throw CommandError(std::string("the port index ") + e.what());
  }
  if (!filter.number.empty())
    ports.erase(std::remove_if(ports.begin() + static_cast<std::ptrdiff_t>(first), ports.end(),
                               [&](const forecast::PortInfo& p) { return !filter.keeps(p.number); }),
                ports.end());
}

// The ports of the directories, in their order.  For every port, the indexes are all read
// first so that the catalogue is made at once in room for them all (thousands of ports moved
// from one room to a larger one would cost more than reading them); for one number they are
// read one after the other into the same room.
std::vector<forecast::PortInfo> portsOfDirectories(const platform::DosFileSystem& files,
                                                   const std::vector<DataDirectory>& directories,
                                                   const PortFilter& filter) {
  std::vector<std::optional<std::string>> texts(directories.size());
  std::size_t records = 0;
  if (filter.number.empty()) {
    for (std::size_t i = 0; i < directories.size(); ++i) {
      const auto index = directories[i].listing.files.find(std::string(portdata::PortIndexFileName));
      std::string text;
      if (index == directories[i].listing.files.end() || !readIndexText(index->second, text)) continue;
      records += portdata::lineCount(text);
      texts[i] = std::move(text);
    }
  }
  std::vector<forecast::PortInfo> ports;
  ports.reserve(records);
  std::string indexText;
  for (std::size_t i = 0; i < directories.size(); ++i)
    appendPortsOf(files, directories[i].listing, directories[i].name, filter, texts[i] ? &*texts[i] : nullptr,
                  indexText, ports);
  return ports;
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
  const std::vector<DataDirectory> directories = dataDirectoriesOf(places);
  std::vector<forecast::PortInfo> ports = portsOfDirectories(files, directories, filter);
  // A catalogue of one number may rightly be empty.
  if (ports.empty() && (filter.number.empty() || directories.empty()))
    throw CommandError("no data directory on drive C: (" + places.driveC.string() + "); use --data DIR");
  return ports;
}

std::vector<forecast::PortInfo> directoryCatalogue(const platform::DosFileSystem& files, const fs::path& folder,
                                                   const PortFilter& filter) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw CommandError("--data " + folder.string() + " is not a directory");
  const fs::path absolute = fs::absolute(folder);
  Listing listing = dataListingOf(absolute);
  if (!isDataDirectory(listing))
    throw CommandError("--data " + folder.string() + " is not a data directory (it needs XD.DAT, PD.DAT and HC.DAT)");
  return portsOfDirectories(files, {{absolute.string(), std::move(listing)}}, filter);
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
