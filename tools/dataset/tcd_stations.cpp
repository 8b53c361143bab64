#include "tools/dataset/tcd_stations.h"

#include <tcd.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>

namespace dataset {

namespace {

// libtcd keeps one open database in its own state; close it however we leave.
struct OpenDatabase {
  explicit OpenDatabase(const std::filesystem::path& file) {
    std::string path = file.string();
    if (!open_tide_db(path.data())) throw std::runtime_error("cannot open harmonics file " + path);
  }
  ~OpenDatabase() { close_tide_db(); }
  OpenDatabase(const OpenDatabase&) = delete;
  OpenDatabase& operator=(const OpenDatabase&) = delete;
};

// The country names the file uses, with their ISO 3166-1 numeric codes.
int countryNumber(const std::string& name) {
  static const std::map<std::string, int> codes = {
      {"USA", 840}, {"United States", 840}, {"Canada", 124}, {"Mexico", 484}, {"Japan", 392}, {"Australia", 36},
      {"New Zealand", 554}, {"United Kingdom", 826}, {"France", 250}, {"Germany", 276}, {"Netherlands", 528}};
  const auto it = codes.find(name);
  return it == codes.end() ? 0 : it->second;
}

// Standard (not summer) local time minus UT, in minutes, of a zone of the system's time zone
// database (the file names zones like ":America/Los_Angeles").
double standardOffsetMinutes(const std::string& zone) {
  const char* previous = std::getenv("TZ");
  const std::string kept = previous ? previous : "";
  setenv("TZ", zone.c_str(), 1);
  tzset();
  const double minutes = -static_cast<double>(::timezone) / 60;
  if (previous) setenv("TZ", kept.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  return minutes;
}

}  // namespace

std::filesystem::path newestHarmonicsFile(const std::filesystem::path& folder) {
  std::filesystem::path newest;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("harmonics") || !name.ends_with(".tcd") || name.find("nonfree") != std::string::npos)
      continue;
    if (newest.empty() || entry.path().filename() > newest.filename()) newest = entry.path();
  }
  return newest;
}

std::vector<SourceStation> readTcdStations(const std::filesystem::path& file, const std::vector<std::string>& names) {
  OpenDatabase db(file);
  const DB_HEADER_PUBLIC header = get_tide_db_header();
  std::vector<SourceStation> out;
  auto record = std::make_unique<TIDE_RECORD>();
  for (const auto& name : names) {
    std::string key = name;
    const NV_INT32 index = find_station(key.data());
    if (index < 0 || read_tide_record(index, record.get()) < 0)
      throw std::runtime_error(file.string() + ": no station named '" + name + "'");
    const TIDE_RECORD& r = *record;
    if (r.header.record_type != REFERENCE_STATION)
      throw std::runtime_error(file.string() + ": '" + name + "' is not a reference station");
    const std::string units = get_level_units(r.level_units);
    double toMetres = 0;
    if (units == "meters") toMetres = 1;
    else if (units == "feet") toMetres = 0.3048;
    else throw std::runtime_error(file.string() + ": '" + name + "' has level units '" + units + "'");

    SourceStation s;
    s.source = "tcd";
    s.sourceId = r.station_id;
    s.sourceName = "Debian xtide-data (" + std::string(r.source) + ")";
    s.name = r.header.name;
    s.countryName = get_country(r.country);
    s.countryCode = countryNumber(s.countryName);
    s.latitude = r.header.latitude;
    s.longitude = r.header.longitude;
    const std::string zone = get_tzfile(r.header.tzfile);
    s.utcOffsetMinutes = standardOffsetMinutes(zone);
    s.timeZoneName = zone.starts_with(':') ? zone.substr(1) : zone;
    s.chartDatum = get_datum(r.datum);
    s.meanSeaLevel = r.datum_offset * toMetres;
    s.meanSeaLevelKnown = true;
    s.licence = get_legalese(r.legalese);
    if (s.licence == "NULL") s.licence = "public domain";
    for (NV_U_INT32 c = 0; c < header.constituents; ++c)
      if (r.amplitude[c] > 0) s.constituents.push_back({get_constituent(c), r.amplitude[c] * toMetres, r.epoch[c]});
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace dataset
