#include "tools/dataset/dataset_writer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "text/csv_field.h"
#include "tools/dataset/code_page_437.h"

namespace dataset {

namespace {

std::string portNumberText(std::size_t index) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04zu ", index);
  return buffer;
}

std::string number(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

// A name as the program's files hold it.
std::string programText(const std::string& utf8, const SourceStation& s) {
  const auto text = toCodePage437(utf8);
  if (!text) throw ConversionError(s.source + " station " + s.sourceId + ": '" + utf8 + "' has no code page 437 form");
  if (text->find('"') != std::string::npos)
    throw ConversionError(s.source + " station " + s.sourceId + ": a name may not hold a double quote");
  return *text;
}

std::string attributionText(const std::vector<ConvertedPort>& ports) {
  // One paragraph per source and licence, with the credit line each station carries.
  std::map<std::string, std::pair<int, std::set<std::string>>> bySource;
  for (const auto& p : ports) {
    auto& entry = bySource[p.station.sourceName + " - " + p.station.licence];
    ++entry.first;
    if (!p.station.attribution.empty()) entry.second.insert(p.station.attribution);
  }
  std::ostringstream out;
  out << "Harmonic constants of the bundled data set\r\n\r\n";
  for (const auto& [source, entry] : bySource) {
    out << source << ": " << entry.first << " ports\r\n";
    for (const auto& line : entry.second) out << "  " << line << "\r\n";
    out << "\r\n";
  }
  out << "The constants were converted to this program's units, constituent definitions and zone\r\n"
         "times; PORTS.TXT lists the source station of every port.\r\n";
  return out.str();
}

}  // namespace

void writeDataSet(const std::filesystem::path& directory, std::vector<ConvertedPort> ports,
                  const std::vector<constituents::TableEntry>& table) {
  if (ports.empty()) throw ConversionError("no ports to write");
  if (ports.size() > MaximumPorts)
    throw ConversionError(std::to_string(ports.size()) + " ports, the port list holds at most 400");
  std::stable_sort(ports.begin(), ports.end(), [](const ConvertedPort& a, const ConvertedPort& b) {
    if (a.station.countryName != b.station.countryName) return a.station.countryName < b.station.countryName;
    return a.station.name < b.station.name;
  });

  std::map<int, std::string> countries;
  for (const auto& p : ports) {
    auto [it, inserted] = countries.emplace(p.station.countryCode, programText(p.station.countryName, p.station));
    if (!inserted && it->second != programText(p.station.countryName, p.station))
      throw ConversionError("country code " + std::to_string(p.station.countryCode) + " has two names: " + it->second +
                            " and " + p.station.countryName);
  }
  if (countries.size() > MaximumCountries)
    throw ConversionError(std::to_string(countries.size()) + " countries, the country file holds at most 55");

  std::vector<datafiles::CountryRecord> countryRecords;
  for (const auto& [code, name] : countries) countryRecords.push_back({code, name});
  std::sort(countryRecords.begin(), countryRecords.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });

  std::vector<datafiles::PortRecord> portRecords;
  std::vector<datafiles::PortConstants> constants;
  std::string portsText = std::string(PortsFileHeader) + "\r\n";
  std::set<std::string> names;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    auto& p = ports[i];
    const auto& s = p.station;
    p.constants.numberText = s.portNumber > 0 ? portNumberText(s.portNumber) : portNumberText(i + 1);
    if (s.portNumber > MaximumPortNumber) throw ConversionError("port number " + std::to_string(s.portNumber) + " has more than four digits");
    const std::string name = programText(s.name, s);
    if (!names.insert(name).second) throw ConversionError("two ports named '" + s.name + "'");
    portRecords.push_back({p.constants.numberText, name});
    constants.push_back(p.constants);
    portsText += p.constants.numberText.substr(0, 4) + "," + text::csvField(s.name) + "," + text::csvField(s.countryName) + "," +
                 number(s.latitude, 4) + "," + number(s.longitude, 4) + "," + number(p.constants.timeZone, 0) + "," +
                 text::csvField(s.chartDatum) + "," + text::csvField(s.timeZoneName) + "," + text::csvField(s.sourceName) + "," +
                 text::csvField(s.sourceId) + "," + text::csvField(s.licence) + "\r\n";
  }
  std::set<std::string> numbers;
  for (const auto& r : portRecords)
    if (!numbers.insert(r.number).second) throw ConversionError("two ports numbered " + r.number);
  datafiles::writeDataDirectory(directory, constituents::constituentRecords(table), countryRecords, portRecords,
                                constants);
  datafiles::writeFile(directory / "PORTS.TXT", portsText);
  datafiles::writeFile(directory / "ATTRIBUTION.TXT", attributionText(ports));
}

}  // namespace dataset
