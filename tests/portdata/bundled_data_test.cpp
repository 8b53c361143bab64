// The data set shipped with the program, read through the program's own readers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_list.h"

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
    shell::PortDetails details;
    engine::HarmonicSet set;
    long passed = 0;
    const auto status = portdata::readHarmonicRecord(file, static_cast<double>(i), 2.5, 17, details, set,
                                                     [&](const std::string& number) {
                                                       ++passed;
                                                       EXPECT_EQ(number, ports.numbers[passed]);
                                                     });
    ASSERT_EQ(status, portdata::HarmonicRecordStatus::Complete);
    EXPECT_EQ(passed, i - 1);
    portdata::findCountryName(details, countries.codes, countries.names, countries.count);
    EXPECT_FALSE(details.countryName.empty());
    EXPECT_GT(set.heightAmplitude[52] + set.heightAmplitude[20], 0);  // M2 or K1
  }
}

}  // namespace
