#include "tools/dataset/dataset_writer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace dataset {

namespace {

std::string portNumberText(std::size_t index) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04zu ", index);
  return buffer;
}

std::string csvField(const std::string& s) {
  if (s.find_first_of(",\"") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string number(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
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
    auto [it, inserted] = countries.emplace(p.station.countryCode, p.station.countryName);
    if (!inserted && it->second != p.station.countryName)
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
  std::string portsText;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    auto& p = ports[i];
    p.constants.numberText = portNumberText(i + 1);
    portRecords.push_back({p.constants.numberText, p.station.name});
    constants.push_back(p.constants);
    const auto& s = p.station;
    portsText += csvField(p.constants.numberText.substr(0, 4)) + "," + csvField(s.name) + "," + csvField(s.countryName) +
                 "," + number(p.constants.latitude, 2) + "," + number(p.constants.longitude, 2) + "," +
                 number(p.constants.timeZone, 0) + "," + std::to_string(p.constants.heights.size()) + "," +
                 csvField(s.sourceName) + "," + csvField(s.sourceId) + "," + csvField(s.licence) + "\r\n";
  }
  datafiles::writeDataDirectory(directory, constituents::constituentRecords(table), countryRecords, portRecords,
                                constants);
  datafiles::writeFile(directory / "PORTS.TXT", portsText);
  datafiles::writeFile(directory / "ATTRIBUTION.TXT", attributionText(ports));
}

}  // namespace dataset
