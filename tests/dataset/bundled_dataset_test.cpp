// The bundled data set, read back through the program's readers: every file complete, the
// limits of the format kept, the constituent positions the program relies on in place.
#include <gtest/gtest.h>

#include <set>

#include "bundled_dataset.h"
#include "engine/constituent_codes.h"

namespace {

using namespace dataset_test;

TEST(BundledDataSet, ConstituentFileHasThePrincipalConstituentsWhereTheProgramLooks) {
  auto file = inputFile(bundledDirectory() / "XD.DAT");
  const engine::ConstituentTable table = portdata::readConstituentRecords(file);
  // O1, K1, M2, S2 by their argument codes (A1 = h - s, the seventh letter in quarter turns).
  EXPECT_EQ(table.doodsonCode[11], "AYZZZZC");
  EXPECT_EQ(table.doodsonCode[20], "AAZZZZA");
  EXPECT_EQ(table.doodsonCode[52], "BZZZZZZ");
  EXPECT_EQ(table.doodsonCode[61], "BBXZZZZ");
  EXPECT_NEAR(table.speed[52] * 60, 28.984104, 1e-6);
  EXPECT_NEAR(table.speed[61] * 60, 30.0, 1e-5);
  // Species first, then speed, within the first 247 entries (the last three are long-period
  // constituents kept at the end so that the diurnal positions stay fixed).
  std::set<std::string> codes;
  for (int k = 1; k <= 250; ++k) {
    EXPECT_TRUE(codes.insert(table.doodsonCode[k].substr(0, 6)).second) << "two entries on one line at " << k;
    if (k > 1 && k <= 247) {
      const int species = engine::decodeCodeLetter(table.doodsonCode[k][0]);
      const int before = engine::decodeCodeLetter(table.doodsonCode[k - 1][0]);
      EXPECT_TRUE(species > before || (species == before && table.speed[k] > table.speed[k - 1])) << "at " << k;
    }
  }
}

TEST(BundledDataSet, EveryPortAndCountryLoadsCompletely) {
  const auto dir = bundledDirectory();
  double counter = 0;
  auto portFile = inputFile(dir / "PD.DAT");
  const auto ports = portdata::readPortRecords(portFile, counter);
  ASSERT_EQ(ports.count, 400);
  auto countryFile = inputFile(dir / "CC.DAT");
  const auto countries = portdata::readCountryRecords(countryFile, counter);
  EXPECT_LE(countries.count, 55);
  std::set<int> countryCodes;
  for (int i = 1; i <= countries.count; ++i) countryCodes.insert(countries.codes[i]);

  // Read the harmonic file once, record after record, as the loader does for the last port.
  std::set<std::string> numbers;
  for (int i = 1; i <= 400; ++i) {
    EXPECT_EQ(ports.numbers[i].size(), 5u);
    EXPECT_EQ(ports.numbers[i].back(), ' ') << "the number search needs the trailing blank";
    EXPECT_TRUE(numbers.insert(ports.numbers[i]).second);
  }
  std::vector<std::string> passed;
  portdata::PortHeader details;
  engine::HarmonicSet set;
  auto hc = inputFile(dir / "HC.DAT");
  ASSERT_EQ(portdata::readHarmonicRecord(hc, 400, details, set,
                                         [&](const std::string& n) { passed.push_back(n); }),
            portdata::HarmonicRecordStatus::Complete);
  ASSERT_EQ(passed.size(), 399u);
  for (int i = 0; i < 399; ++i) EXPECT_EQ(passed[i], ports.numbers[i + 1]) << "record order follows PD.DAT";
  EXPECT_TRUE(hc.atEnd()) << "nothing after the 400th record";

  for (int i : {1, 57, 200, 343, 400}) {
    const auto p = loadPort(dir, i);
    ASSERT_EQ(p.status, portdata::HarmonicRecordStatus::Complete) << i;
    EXPECT_TRUE(countryCodes.count(static_cast<int>(p.details.countryCode))) << i;
    EXPECT_GT(p.harmonics.heightAmplitude[52], 0) << "every port has M2";
    EXPECT_GE(p.harmonics.heightMeanLevel, 0) << "mean sea level above chart datum";
    EXPECT_LE(std::fabs(p.details.latitude), 9000);
    EXPECT_LE(std::fabs(p.details.timeZone), 1400);
  }
}

// The harbours people look for first, by the open record of each the database has (Hamburg has
// none; Rotterdam's own gauge is licensed for non-commercial use only, so the city's Parksluis
// stands for it; Lisbon's is Cascais at the mouth of the Tagus).
TEST(BundledDataSet, TheDefaultSetHoldsTheMainHarbours) {
  const auto rows = readCsv(bundledDirectory() / "PORTS.TXT");
  std::set<std::string> stations;
  for (std::size_t i = 1; i < rows.size(); ++i) stations.insert(rows[i][9]);
  const std::pair<const char*, const char*> harbours[] = {
      {"Dover", "dover-dov-gbr-bodc"},
      {"Southampton", "southampton-sou-gbr-da_idh"},
      {"Liverpool", "liverpool_gladstone_dock-liv-gbr-bodc"},
      {"Dublin", "dublin_port-dub-irl-mi_c"},
      {"Le Havre", "le_havre-4-fra-refmar"},
      {"Rotterdam", "parksluis-parkss-nld-rws"},
      {"Lisbon", "cascais-209-prt-uhslc_fd"},
      {"New York", "8518750"},
      {"Boston", "8443970"},
      {"Seattle", "9447130"},
      {"Honolulu", "1612340"},
      {"Sydney", "fort_denison-333-aus-uhslc_fd"},
      {"Auckland", "auckland-070a-nzl-uhslc_rq"},
      {"Hong Kong", "hong_kong-329-hkg-uhslc_fd"},
      {"Tokyo", "tokyo-ma15-jpn-jodc_jma"},
  };
  for (const auto& [harbour, station] : harbours) EXPECT_TRUE(stations.count(station)) << harbour;
}

}  // namespace
