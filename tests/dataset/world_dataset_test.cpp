// Every bundled data directory, read through the program's readers, against its PORTS.TXT and the
// world index data/PORTS.TXT: complete files, the format's limits, one number per port across
// all directories.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "bundled_dataset.h"
#include "tools/dataset/code_page_437.h"
#include "tools/dataset/dataset_writer.h"
#include "tools/dataset/port_conversion.h"

namespace {

using namespace dataset_test;

constexpr std::size_t PortsColumns = 11;

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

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
    for (int i = 1; i <= countries.count; ++i) countryCodes.insert(countries.codes[i]);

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
      for (int column : {6, 7, 8, 9, 10}) EXPECT_FALSE(row[column].empty()) << rows[0][column] << " of " << row[1];
    }
    // Sampled ports: the record's position and zone are the list's.
    for (int i : {1, count / 3 + 1, 2 * count / 3 + 1, count}) {
      const auto p = loadPort(dir, i);
      ASSERT_EQ(p.status, portdata::HarmonicRecordStatus::Complete) << i;
      EXPECT_TRUE(countryCodes.count(static_cast<int>(p.details.countryCode))) << rows[i][1];
      EXPECT_GT(p.harmonics.heightAmplitude[52], 0) << rows[i][1];
      EXPECT_NEAR(p.details.latitude, dataset::degreesAndMinutes(std::stod(rows[i][3])), 0.01) << rows[i][1];
      EXPECT_NEAR(p.details.longitude, dataset::degreesAndMinutes(std::stod(rows[i][4])), 0.01) << rows[i][1];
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

}  // namespace
