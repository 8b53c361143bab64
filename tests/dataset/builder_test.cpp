// The data-set builder: conversions, refusals, and agreement between its two sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <filesystem>
#include <map>

#include "engine/calendar.h"
#include "platform/dos_file_system.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_list.h"
#include "tools/dataset/code_page_437.h"
#include "tools/dataset/dataset_writer.h"
#include "tools/dataset/json_stations.h"
#include "tools/dataset/port_conversion.h"
#include "support/temp_folder.h"
#include "tools/dataset/tcd_stations.h"

namespace {

using namespace dataset;

class Builder : public ::testing::Test {
 protected:
  std::vector<constituents::TableEntry> table = constituents::readConstituentTable();
  std::vector<constituents::SourceAlias> aliases = constituents::readSourceAliases();
  ConversionContext context{table, aliases, engine::computeDayNumber(1, 7, 2026)};

  static SourceStation station() {
    SourceStation s;
    s.source = "noaa";
    s.sourceId = "T1";
    s.sourceName = "Test";
    s.name = "Testport";
    s.countryCode = 826;
    s.countryName = "United Kingdom";
    s.latitude = 50.5;
    s.longitude = -1.25;
    s.utcOffsetMinutes = 0;
    s.meanSeaLevel = 2.5;
    s.meanSeaLevelKnown = true;
    s.licence = "public domain";
    s.constituents = {{"M2", 1.5, 120}, {"S2", 0.5, 150}};
    return s;
  }
  static std::map<int, std::pair<double, double>> byPosition(const ConvertedPort& p) {
    std::map<int, std::pair<double, double>> m;
    for (const auto& t : p.constants.heights) m[static_cast<int>(t.constituent)] = {t.amplitudeMm, t.phaseTenths / 10};
    return m;
  }
};

TEST(CodePage437, NamesKeepTheLettersTheCodePageHasAndLoseOnlyTheMarksItLacks) {
  struct Case { const char* utf8; const char* cp437; };
  const Case cases[] = {
      {"Ueckerm\u00fcnde", "Ueckerm\x81nde"},      {"Gro\u00dfe Weserbr\u00fccke", "Gro\xe1""e Weserbr\x81""cke"},
      {"\u00c5lesund", "\x8flesund"},              {"Tromsø", "Tromso"},
      {"A Coru\u00f1a", "A Coru\xa4""a"},           {"Cura\u00e7ao", "Cura\x87""ao"},
      {"Gda\u0144sk", "Gdansk"},                    {"S\u00e3o Tom\u00e9", "Sao Tom\x82"},
      {"\u0141eba", "Leba"},                        {"St. John\u2019s", "St. John's"},
  };
  for (const auto& c : cases) EXPECT_EQ(toCodePage437(c.utf8).value_or("(none)"), c.cp437) << c.utf8;
  EXPECT_FALSE(toCodePage437("\xff\xfe")) << "not UTF-8";
  EXPECT_FALSE(toCodePage437("\u4e1c\u4eac")) << "no letter of the code page";
}

TEST_F(Builder, PhasesAreReferredToZoneTimeAndLinesMerged) {
  auto s = station();
  s.utcOffsetMinutes = 330;  // India: zone -530, phases move by speed x -5.5 h
  s.constituents = {{"M2", 1.0, 100}, {"MNS2", 0.02, 10}, {"EPS2", 0.02, 10}, {"XYZ9", 0.012, 0}, {"K1", 0, 0}};
  const auto p = convertStation(s, context);
  const auto m = byPosition(p);
  ASSERT_EQ(m.count(52), 1u);
  EXPECT_NEAR(m.at(52).first, 1000, 1e-9);
  EXPECT_NEAR(m.at(52).second, std::fmod(100 + 28.984104 * 5.5, 360), 1e-6);
  EXPECT_EQ(m.count(20), 0u) << "a zero amplitude carries nothing";
  // MNS2 and EPS2 share a line: one entry, their phasors added (the definitions differ only in
  // the nodal factor, so the sum is a little under 40 mm).
  EXPECT_NEAR(m.at(35).first, 40, 1.0);
  ASSERT_EQ(p.dropped.size(), 1u);
  EXPECT_EQ(p.dropped[0].name, "XYZ9");
  EXPECT_NEAR(p.dropped[0].amplitudeMm, 12, 1e-9);
  EXPECT_NEAR(p.constants.timeZone, -530, 0);
  EXPECT_NEAR(p.constants.heightMeanLevelMm, 2500, 1e-9);
}

TEST_F(Builder, RefusesWhatItCannotConvert) {
  struct Case { const char* what; void (*spoil)(SourceStation&); };
  const Case cases[] = {
      {"no M2", [](SourceStation& s) { s.constituents = {{"S2", 0.5, 10}}; }},
      {"M2 of amplitude 0", [](SourceStation& s) { s.constituents[0].amplitude = 0; }},
      {"negative amplitude", [](SourceStation& s) { s.constituents[1].amplitude = -0.1; }},
      {"phase not a number", [](SourceStation& s) { s.constituents[1].phase = std::nan(""); }},
      {"unknown mean sea level", [](SourceStation& s) { s.meanSeaLevelKnown = false; }},
      {"no country code", [](SourceStation& s) { s.countryCode = 0; }},
      {"latitude out of range", [](SourceStation& s) { s.latitude = 91; }},
  };
  for (const auto& c : cases) {
    auto s = station();
    c.spoil(s);
    EXPECT_THROW(convertStation(s, context), ConversionError) << c.what;
  }
}

TEST_F(Builder, WrittenSetLoadsBackThroughTheProgramsReaders) {
  auto a = station(), b = station();
  b.name = "Another";
  b.sourceId = "T2";
  b.latitude = -33.75;
  b.utcOffsetMinutes = 600;
  b.constituents = {{"M2", 0.75, 300}, {"O1", 0.1, 20}};
  const testing_support::TempFolder folder;
  const std::filesystem::path& dir = folder.path;
  writeDataSet(dir, {convertStation(a, context), convertStation(b, context)}, table);

  auto read = [&](const char* name) {
    std::ifstream in(dir / name, std::ios::binary);
    return platform::InputFile(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
  };
  double counter = 0;
  auto pd = read("PD.DAT");
  const auto list = portdata::readPortRecords(pd, counter);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.names[1], "Another");  // ordered by country, then name
  EXPECT_EQ(list.numbers[1], "0001 ");
  EXPECT_EQ(list.numbers[2], "0002 ");

  portdata::PortHeader d;
  engine::HarmonicSet h;
  auto hc = read("HC.DAT");
  ASSERT_EQ(portdata::readHarmonicRecord(hc, 1, d, h, [](const std::string&) {}),
            portdata::HarmonicRecordStatus::Complete);
  EXPECT_NEAR(d.latitude, -3345, 1e-9);
  EXPECT_NEAR(d.timeZone, -1000, 1e-9);
  EXPECT_NEAR(h.heightMeanLevel, 2.5, 1e-12);
  EXPECT_NEAR(h.heightAmplitude[52], 0.75, 1e-12);
  EXPECT_NEAR(h.heightPhase[52], std::fmod(300 + 28.984104 * 10 + 3600, 360), 1e-6);
  EXPECT_NEAR(h.eventAmplitude[11], 0.1, 1e-12) << "the event set is the height set";
}

// PORTS.TXT as the command line reads it: a header, UTF-8 names (quoted when they hold a comma),
// decimal positions, the zone of PD.DAT, the datum, the IANA zone, the source and the licence;
// the stations' own numbers in PD.DAT, names there in code page 437.
TEST_F(Builder, PortListOfEveryPortWithItsOwnNumberDatumAndZone) {
  auto a = station(), b = station();
  a.portNumber = 42;
  a.name = "Hamina, Pit\u00e4j\u00e4nsaari";
  a.countryName = "Finland";
  a.countryCode = 246;
  a.latitude = 60.5625;
  a.longitude = 27.17;
  a.utcOffsetMinutes = 120;
  a.chartDatum = "MSL";
  a.timeZoneName = "Europe/Helsinki";
  a.sourceName = "TICON-4";
  a.sourceId = "hamina-134254-fin-fmi";
  a.licence = "CC-BY-4.0";
  b.portNumber = 7;
  b.name = "St. John's";
  b.latitude = -33.75;
  b.longitude = -70.125;
  b.utcOffsetMinutes = -210;
  b.chartDatum = "MLLW";
  b.timeZoneName = "America/St_Johns";
  const testing_support::TempFolder folder;
  writeDataSet(folder.path, {convertStation(a, context), convertStation(b, context)}, table);

  std::ifstream in(folder.path / "PORTS.TXT", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, std::string(PortsFileHeader) + "\r\n" +
                      "0042,\"Hamina, Pit\u00e4j\u00e4nsaari\",Finland,60.5625,27.1700,-200,MSL,Europe/Helsinki,TICON-4,"
                      "hamina-134254-fin-fmi,CC-BY-4.0\r\n"
                      "0007,St. John's,United Kingdom,-33.7500,-70.1250,330,MLLW,America/St_Johns,Test,T1,public domain\r\n");
  std::ifstream pd(folder.path / "PD.DAT", std::ios::binary);
  const std::string ports((std::istreambuf_iterator<char>(pd)), {});
  EXPECT_EQ(ports, "2\r\n\"0042 \",\"Hamina, Pit\x84j\x84nsaari\"\r\n\"0007 \",\"St. John's\"\r\n");

  struct Case { const char* what; void (*spoil)(SourceStation&, SourceStation&); };
  const Case refusals[] = {
      {"one number twice", [](SourceStation&, SourceStation& y) { y.portNumber = 42; }},
      {"one name twice", [](SourceStation& x, SourceStation& y) { y.name = x.name; }},
      {"a double quote in a name", [](SourceStation&, SourceStation& y) { y.name = "The \"Narrows\""; }},
      {"a letter code page 437 lacks", [](SourceStation&, SourceStation& y) { y.name = "\u6771\u4eac"; }},
      {"a number of five digits", [](SourceStation&, SourceStation& y) { y.portNumber = 10000; }},
  };
  for (const auto& c : refusals) {
    auto x = a, y = b;
    c.spoil(x, y);
    EXPECT_THROW(writeDataSet(folder.path, {convertStation(x, context), convertStation(y, context)}, table),
                 ConversionError)
        << c.what;
  }
}

// NOAA's constants reach the builder twice: through Debian's harmonics file and through the npm
// database's export.  The two hold different releases of NOAA's analyses (the file's amplitudes
// are the older values in feet, to 0.001 ft; San Diego, left out here, holds an analysis whose phases moved by
// up to 20 degrees), so a single constituent may differ by what the releases differ by.  What a
// conversion fault would show is a systematic difference or one of a quarter or half turn: the
// typical constituent must agree (median within 0.5 degree, and 1.5 mm: the file's values differ
// from the newer metric ones by about 1 mm) and none may be off by a
// phase unit.
TEST_F(Builder, NoaaStationsAgreeBetweenTheTwoSources) {
  const std::filesystem::path harmonics = newestHarmonicsFile();
  if (harmonics.empty())
    GTEST_SKIP() << "no harmonics file " << HarmonicsFolder << "/harmonics*.tcd (Debian package xtide-data)";
  const std::pair<const char*, const char*> stations[] = {
      {"9414290", "San Francisco, San Francisco Bay, California"},
      {"9410660", "Los Angeles (outer harbor), California"},
      {"9419750", "Crescent City, California"}};
  const auto json =
      readJsonStations(std::filesystem::path(KORVANEL_SOURCE_DIR) / "tests" / "dataset" / "fixtures" / "noaa_california.json");
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  for (const auto& [id, tcdName] : stations) {
    const auto tcd = readTcdStations(harmonics, {tcdName});
    const SourceStation* fromJson = nullptr;
    for (const auto& s : json)
      if (s.source == "noaa" && s.sourceId == id) fromJson = &s;
    ASSERT_NE(fromJson, nullptr) << id;
    const auto fromTcd = convertStation(tcd[0], context);
    EXPECT_EQ(fromTcd.constants.timeZone, 800) << id;
    const auto a = byPosition(fromTcd);
    const auto b = byPosition(convertStation(*fromJson, context));
    std::vector<double> phase, amplitude;
    for (const auto& [k, tcdValue] : a) {
      if (tcdValue.first < 10 && (!b.count(k) || b.at(k).first < 10)) continue;
      ASSERT_EQ(b.count(k), 1u) << id << " constituent " << k;
      const double dp = std::fabs(std::remainder(tcdValue.second - b.at(k).second, 360));
      EXPECT_LT(dp, 25) << id << " constituent " << k;
      phase.push_back(dp);
      amplitude.push_back(std::fabs(tcdValue.first - b.at(k).first));
    }
    ASSERT_GE(phase.size(), 10u) << id;
    EXPECT_LE(median(phase), 0.5) << id;
    EXPECT_LE(median(amplitude), 1.5) << id;
    std::printf("%s: %zu constituents of 1 cm or more, median difference %.2f deg and %.2f mm\n", id, phase.size(),
                median(phase), median(amplitude));
  }
}

}  // namespace
