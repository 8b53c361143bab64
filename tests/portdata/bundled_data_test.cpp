// The data set shipped with the program, read through the program's own readers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_list.h"
#include "platform/dos_file_system.h"

namespace {

platform::InputFile bundledFile(const char* name) {
  std::ifstream in(std::filesystem::path(KORVANEL_SOURCE_DIR) / "data" / "TIDEDATA" / name, std::ios::binary);
  return platform::InputFile({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

TEST(BundledDataSet, EveryPortLoadsCompletelyWithItsCountry) {
  auto xd = bundledFile("XD.DAT");
  const auto constituents = portdata::readConstituentRecords(xd);
  EXPECT_GT(constituents.speed[52], 0);

  double counter = 0;
  auto cc = bundledFile("CC.DAT");
  const auto countries = portdata::readCountryRecords(cc, counter);
  auto pd = bundledFile("PD.DAT");
  const auto ports = portdata::readPortRecords(pd, counter);
  ASSERT_EQ(ports.count, 400);

  const auto hc = bundledFile("HC.DAT");
  // A sample of ports, the last one among them: each load reads every record before its own.
  for (long i : {1L, 2L, 57L, 113L, 199L, 256L, 311L, 372L, 399L, 400L}) {
    SCOPED_TRACE(i);
    auto file = hc;
    portdata::PortHeader header;
    engine::HarmonicSet set;
    long passed = 0;
    const auto status = portdata::readHarmonicRecord(file, static_cast<double>(i), header, set,
                                                     [&](const std::string& number) {
                                                       ++passed;
                                                       EXPECT_EQ(number, ports.numbers[passed]);
                                                     });
    ASSERT_EQ(status, portdata::HarmonicRecordStatus::Complete);
    EXPECT_EQ(passed, i - 1);
    EXPECT_FALSE(portdata::countryName(countries, header.countryCode).empty());
    EXPECT_GT(set.heightAmplitude[52] + set.heightAmplitude[20], 0);  // M2 or K1
  }
}

// The readers a program without screens calls: a data directory by its DOS path.
TEST(BundledDataSet, ReadsADataDirectoryThroughTheFileSystem) {
  const auto data = std::filesystem::path(KORVANEL_SOURCE_DIR) / "data";
  const platform::DosFileSystem files({{'C', data}}, data, data);
  const std::string directory = "c:\\tidedata";  // names match without regard to case

  EXPECT_GT(portdata::readConstituentFile(files, directory).speed[52], 0);
  const auto countries = portdata::readCountryFile(files, directory);
  const auto ports = portdata::readPortFile(files, directory);
  ASSERT_EQ(ports.count, 400);

  const auto last = portdata::readHarmonicRecord(files, directory, 400);
  ASSERT_EQ(last.status, portdata::HarmonicRecordStatus::Complete);
  EXPECT_FALSE(portdata::countryName(countries, last.header.countryCode).empty());
  EXPECT_GT(last.harmonics.heightMeanLevel, 0);
  // Past the last record: a status, and nothing read.
  const auto beyond = portdata::readHarmonicRecord(files, directory, 401);
  EXPECT_EQ(beyond.status, portdata::HarmonicRecordStatus::Missing);
  EXPECT_EQ(beyond.header.latitude, 0);
  EXPECT_EQ(beyond.harmonics.heightAmplitude[52], 0);

  // A file that cannot be opened is the file layer's error, with its number.
  auto errorOf = [](const auto& read) {
    try {
      read();
    } catch (const platform::DosError& e) {
      return e.number;
    }
    return 0;
  };
  EXPECT_EQ(errorOf([&] { portdata::readPortFile(files, "C:\\NOWHERE"); }), platform::err::PathNotFound);
  EXPECT_EQ(errorOf([&] { portdata::readCountryFile(files, "C:"); }), platform::err::FileNotFound);
  EXPECT_EQ(errorOf([&] { portdata::readHarmonicRecord(files, "C:", 1); }), platform::err::FileNotFound);
}

}  // namespace
