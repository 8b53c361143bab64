// Every bundled data directory, read through the program's readers, against its PORTS.TXT and the
// world index data/PORTS.TXT: complete files, the format's limits, one number per port across
// all directories.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "bundled_dataset.h"
#include "engine/hundreds_code.h"
#include "tools/dataset/code_page_437.h"
#include "tools/dataset/dataset_writer.h"
#include "tools/dataset/port_conversion.h"

namespace {

using namespace dataset_test;

constexpr std::size_t PortsColumns = 11;
// What the screens give a name: the port list (column 11 up to its divider) and the menu's
// current selection, 38 characters; a country, 20.
constexpr std::size_t LongestPortName = 38, LongestCountryName = 20;

TEST(WorldDataSet, EveryDirectoryLoadsCompletelyAndAgreesWithItsPortList) {
  const auto directories = dataDirectories();
  ASSERT_FALSE(directories.empty());
  for (const auto& dir : directories) {
    const std::string name = dir.filename().string();
    SCOPED_TRACE(name);
    EXPECT_LE(name.size(), 8u) << "a DOS name";
    for (const char* file : {"XD.DAT", "CC.DAT", "PD.DAT", "HC.DAT", "PORTS.TXT", "ATTRIBUTION.TXT"})
      EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;

    double counter = 0;
    auto pd = inputFile(dir / "PD.DAT");
    const auto ports = portdata::readPortRecords(pd, counter);
    ASSERT_GE(ports.count, 1);
    ASSERT_LE(ports.count, 400);
    auto cc = inputFile(dir / "CC.DAT");
    const auto countries = portdata::readCountryRecords(cc, counter);
    EXPECT_LE(countries.count, 55);
    std::set<int> countryCodes;
    for (int i = 1; i <= countries.count; ++i) {
      countryCodes.insert(countries.codes[i]);
      EXPECT_LE(countries.names[i].size(), LongestCountryName) << countries.names[i];
    }

    // The last record read as the loader reads it: every record before it passes whole, in order.
    const int count = static_cast<int>(ports.count);
    std::vector<std::string> passed;
    portdata::PortHeader details;
    engine::HarmonicSet set;
    auto hc = inputFile(dir / "HC.DAT");
    ASSERT_EQ(portdata::readHarmonicRecord(hc, count, details, set,
                                           [&](const std::string& n) { passed.push_back(n); }),
              portdata::HarmonicRecordStatus::Complete);
    ASSERT_EQ(passed.size(), static_cast<std::size_t>(count - 1));
    for (int i = 0; i + 1 < count; ++i) EXPECT_EQ(passed[i], ports.numbers[i + 1]);
    EXPECT_TRUE(hc.atEnd());

    const auto rows = readCsv(dir / "PORTS.TXT");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(count) + 1);
    ASSERT_EQ(rows[0].size(), PortsColumns);
    std::string header;
    for (const auto& f : rows[0]) header += (header.empty() ? "" : ",") + f;
    EXPECT_EQ(header, dataset::PortsFileHeader);
    std::set<std::string> names;
    for (int i = 1; i <= count; ++i) {
      const auto& row = rows[i];
      ASSERT_EQ(row.size(), PortsColumns) << "line " << i + 1;
      EXPECT_EQ(ports.numbers[i].size(), 5u);
      EXPECT_EQ(row[0] + " ", ports.numbers[i]) << "line " << i + 1;
      EXPECT_EQ(dataset::toCodePage437(row[1]).value_or("?"), ports.names[i]) << "line " << i + 1;
      EXPECT_TRUE(names.insert(ports.names[i]).second) << "two ports named " << row[1];
      EXPECT_LE(ports.names[i].size(), LongestPortName) << row[1];
      for (int column : {6, 7, 8, 9, 10}) EXPECT_FALSE(row[column].empty()) << rows[0][column] << " of " << row[1];
    }
    // Sampled ports: the record's position and zone are the list's.
    for (int i : {1, count / 3 + 1, 2 * count / 3 + 1, count}) {
      const auto p = loadPort(dir, i);
      ASSERT_EQ(p.status, portdata::HarmonicRecordStatus::Complete) << i;
      EXPECT_TRUE(countryCodes.count(static_cast<int>(p.details.countryCode))) << rows[i][1];
      EXPECT_GT(p.harmonics.heightAmplitude[52], 0) << rows[i][1];
      EXPECT_NEAR(p.details.latitude, engine::degreesAndMinutes(std::stod(rows[i][3])), 0.01) << rows[i][1];
      EXPECT_NEAR(p.details.longitude, engine::degreesAndMinutes(std::stod(rows[i][4])), 0.01) << rows[i][1];
      EXPECT_EQ(p.details.timeZone, std::stod(rows[i][5])) << rows[i][1];
    }
  }
}

TEST(WorldDataSet, TheIndexListsEveryPortOnceWithItsDirectory) {
  const auto index = readCsv(dataFolder() / "PORTS.TXT");
  ASSERT_FALSE(index.empty());
  std::string header;
  for (const auto& f : index[0]) header += (header.empty() ? "" : ",") + f;
  EXPECT_EQ(header, std::string(dataset::PortsFileHeader) + ",directory");

  std::vector<std::vector<std::string>> expected;
  for (const auto& dir : dataDirectories()) {
    const auto rows = readCsv(dir / "PORTS.TXT");
    for (std::size_t i = 1; i < rows.size(); ++i) {
      expected.push_back(rows[i]);
      expected.back().push_back(dir.filename().string());
    }
  }
  ASSERT_EQ(index.size() - 1, expected.size());
  std::map<std::string, std::string> directoryOf;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(index[i + 1], expected[i]) << "index line " << i + 2;
    const auto [it, inserted] = directoryOf.emplace(expected[i][0], expected[i].back());
    EXPECT_TRUE(inserted) << "port " << expected[i][0] << " is in " << it->second << " and " << expected[i].back();
  }
}

// What the builder checks, seen in what it wrote: zones that fit the longitude, Antarctic gauges
// filed under Antarctica, numbers that stay with their stations and are never given again.
TEST(WorldDataSet, ZonesCountriesAndNumbersAreSound) {
  const auto index = readCsv(dataFolder() / "PORTS.TXT");
  ASSERT_GT(index.size(), 1u);
  std::map<std::string, std::string> stationOf;  // number -> "source/station"
  for (const auto& row : readCsv(std::filesystem::path(KORVANEL_SOURCE_DIR) / "tools" / "dataset" / "port_numbers.csv"))
    if (row.size() == 2) stationOf[row[0]] = row[1];
  std::set<std::string> retired;
  for (const auto& row : readCsv(std::filesystem::path(KORVANEL_SOURCE_DIR) / "tools" / "dataset" / "retired_numbers.csv"))
    retired.insert(row[0]);

  for (std::size_t i = 1; i < index.size(); ++i) {
    const auto& row = index[i];
    const std::string& number = row[0];
    const double latitude = std::stod(row[3]), longitude = std::stod(row[4]), zone = std::stod(row[5]);
    // Zone time runs about an hour per 15 degrees east; the zone code is what to add for UT.
    const double zoneHours = -(std::trunc(zone / 100) + std::fmod(zone, 100) / 60);
    const double hoursOff = std::fabs(std::remainder(zoneHours - longitude / 15, 24));
    EXPECT_LE(hoursOff, 3.5) << row[1] << " " << row[7];
    EXPECT_NE(longitude, latitude) << row[1] << ": a longitude repeating the latitude";
    if (latitude < -60) {
      EXPECT_EQ(row[2], "Antarctica") << row[1];
      EXPECT_EQ(row.back(), "ANTARCT") << row[1];
    }
    ASSERT_TRUE(stationOf.count(number)) << number << " is not in port_numbers.csv";
    const std::string& station = stationOf[number];
    EXPECT_EQ(station.substr(station.find('/') + 1), row[9]) << "number " << number << " belongs to " << station;
    EXPECT_FALSE(retired.count(number)) << "retired number " << number << " in use";
  }
}

// Faults of the source found by hand, each mended in the index: the country from the position and
// the zone, names with the letters the source lost, a record whose longitude repeats its latitude
// left out, and NOAA's record kept where TICON repeats it.
TEST(WorldDataSet, TheSourcesKnownFaultsAreMended) {
  std::map<std::string, std::vector<std::string>> byStation;
  for (const auto& row : readCsv(dataFolder() / "PORTS.TXT")) byStation[row[9]] = row;
  const struct {
    const char* station;
    const char* name;
    const char* country;
  } cases[] = {
      {"christmas-011b-aus-uhslc_rq", "Christmas", "Kiribati"},  // Kiritimati, filed under Australia
      {"christmas-170a-kir-uhslc_rq", "Christmas", "Christmas Island"},  // the Indian Ocean's, under Kiribati
      {"9759938", "Mona Island", "Puerto Rico"},                // under the Dominican Republic
      {"macau-338a-prt-uhslc_rq", "Macau", "Macau"},            // under Portugal
      {"luderitz-702-zaf-uhslc_fd", "L\u00fcderitz", "Namibia"},  // under South Africa
      {"belem_uscgs-229a-bra-uhslc_rq", "Bel\u00e9m", "Brazil"},
      {"ueckermnde-9690088-deu-wsv", "Ueckerm\u00fcnde", "Germany"},
      {"grosseweserbrcke-4910050-deu-wsv", "Gro\u00dfe Weserbr\u00fccke", "Germany"},
      {"ltkiel-9610050-deu-wsv", "LT Kiel", "Germany"},
      {"tubuai-456-fra-uhslc_fd", "Tubuai", "French Polynesia"},
      // Channel Coastal Observatory gauges the source names after one another.
      {"port_isaac-pti-gbr-cco", "Port Isaac", "United Kingdom"},  // was named West Bay Harbour
      {"severn_bridge-ssc-gbr-cco", "Severn Bridge", "United Kingdom"},  // was named Port Isaac
      {"brighton-btn-gbr-cco", "Brighton", "United Kingdom"},
      {"hastings_pier-hgp-gbr-cco", "Hastings Pier", "United Kingdom"},
      {"teignmouth_pier-tnp-gbr-cco", "Teignmouth Pier", "United Kingdom"},
      {"scarborough-sca-gbr-cco", "Scarborough", "United Kingdom"},
      {"west_bay_harbour-wbh-gbr-cco", "West Bay Harbour", "United Kingdom"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(byStation.count(c.station)) << c.station;
    EXPECT_EQ(byStation[c.station][1].substr(0, std::string(c.name).size()), c.name) << c.station;
    EXPECT_EQ(byStation[c.station][2], c.country) << c.station;
  }
  EXPECT_FALSE(byStation.count("tubuai-113-fra-refmar")) << "longitude -23.341768 repeats the latitude";
  for (const char* copy : {"charlotte_amalie-255a-usa-uhslc_rq", "sanfrancisco_fort_point-9414920-usa-da_sat",
                           "eastport_maine-8410140-usa-da_sat"})
    EXPECT_FALSE(byStation.count(copy)) << copy << " repeats a NOAA station";
}

// The default set is for the coasts people sail: the Great Lakes gauges measure lake levels with
// no tide and stay in CANADA, and the spread over the coasts reaches into the Arctic only a little.
TEST(WorldDataSet, TheDefaultSetLeavesTheGreatLakesAndMostOfTheArcticToTheirRegions) {
  constexpr double ArcticCircle = 66.5;
  constexpr int MostArcticPorts = 10;  // of 400: the harbours of the list (Tromsø, Bodø, Nome) and a few more
  int lakes = 0, arctic = 0;
  for (const auto& row : readCsv(dataFolder() / "PORTS.TXT")) {
    if (row[0] == "number") continue;
    const double latitude = std::stod(row[3]), longitude = std::stod(row[4]);
    if (latitude > 41 && latitude < 49.5 && longitude > -93 && longitude < -75.5) {
      ++lakes;
      EXPECT_EQ(row.back(), "CANADA") << row[1];
    }
    if (row.back() == "TIDEDATA" && std::fabs(latitude) >= ArcticCircle) ++arctic;
  }
  EXPECT_GE(lakes, 20) << "the Great Lakes gauges are in the world index";
  EXPECT_LE(arctic, MostArcticPorts);
}

}  // namespace
