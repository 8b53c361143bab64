// The three text files of a data set: constituents, countries, ports.
#include <gtest/gtest.h>

#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/port_list.h"
#include "portdata_fixture.h"

using portdata_test::inputOf;
namespace err = platform::err;

namespace {

int errorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const platform::DosError& e) {
    return e.number;
  }
  return 0;
}

TEST(ConstituentFile, ReadsTheCodesAndComputesSpeeds) {
  auto records = portdata_test::constituents();
  records[249] = {"CAZZZZB", "NODALXYZ"};
  auto file = inputOf(datafiles::constituentFileText(records) + "\"EXTRA\",\"IGNORED\"\r\n");
  const auto table = portdata::readConstituentRecords(file);
  EXPECT_EQ(table.doodsonCode[2], "BZZZZZZ");
  EXPECT_EQ(table.nodalCode[2], "BBBBBBBB");
  EXPECT_NEAR(table.speed[2], 0.4830684, 1e-9);  // 28.984104 degrees an hour
  EXPECT_EQ(table.speed[1], 0);                   // seven Z
  EXPECT_EQ(table.nodalCode[250], "NODALXYZ");
  EXPECT_NEAR(table.speed[250], (3 * 14.492052 + 0.549017) / 60, 1e-12);  // the seventh letter counts nothing
}

TEST(ConstituentFile, FewerThan250RecordsIsAnError) {
  auto records = portdata_test::constituents();
  records.resize(249);
  auto file = inputOf(datafiles::constituentFileText(records));
  EXPECT_EQ(errorOf([&] { portdata::readConstituentRecords(file); }), err::InputPastEnd);
}

TEST(ConstituentFile, ACodeOutsideTheCodeLettersIsAnError) {
  // Byte 255 in a nodal code raised a factor to the 165th power: heights of 1e60 m.
  for (const std::string bad : {"ZZZZZZZ\xff", "ZZZZZZz", "ZZZ ZZZ", "ZZZZZZ1", "ZZ@ZZZZ", "ZZZZZZ["}) {
    SCOPED_TRACE(bad);
    for (const bool inNodal : {false, true}) {
      auto records = portdata_test::constituents();
      (inNodal ? records[40].nodalCode : records[40].doodsonCode) = bad;
      auto file = inputOf(datafiles::constituentFileText(records));
      EXPECT_EQ(errorOf([&] { portdata::readConstituentRecords(file); }), err::IllegalArgument);
    }
  }
}

TEST(CountryFile, ReadsCodesAndNames) {
  double counter = 0;
  auto file = inputOf(datafiles::countryFileText({{826, "UNITED KINGDOM"}, {-5, " SPACED, NAME "}, {250, "FRANCE"}}));
  const auto table = portdata::readCountryRecords(file, counter);
  EXPECT_EQ(table.count, 3);
  EXPECT_EQ(table.names.size(), 3u);
  EXPECT_EQ(table.codes.size(), 55u);
  EXPECT_EQ(table.codes[2], -5);
  EXPECT_EQ(table.names[2], " SPACED, NAME ");
  EXPECT_EQ(table.codes[3], 250);
  EXPECT_EQ(counter, 3);
}

TEST(CountryFile, CountOfOneOrNoneKeeps55NamePlaces) {
  double counter = 0;
  auto one = inputOf("1\r\n826,\"UK\"\r\n");
  EXPECT_EQ(portdata::readCountryRecords(one, counter).names.size(), 55u);
  auto none = inputOf("0\r\n");
  const auto empty = portdata::readCountryRecords(none, counter);
  EXPECT_EQ(empty.count, 0);
  EXPECT_EQ(empty.names.size(), 55u);
}

TEST(CountryFile, BadFilesRaiseTheirErrors) {
  std::vector<datafiles::CountryRecord> fiftySix;
  for (int i = 1; i <= 56; ++i) fiftySix.push_back({i, "C" + std::to_string(i)});
  struct Case {
    const char* name;
    std::string bytes;
    int error;
    double counter;  // the record being read when it failed
  } cases[] = {
      {"56 countries", datafiles::countryFileText(fiftySix), err::IndexOutsideTable, 56},
      {"non-numeric code", "2\r\n826,\"UK\"\r\nXX,\"FRANCE\"\r\n", err::BadNumber, 2},
      {"non-numeric count", "two\r\n", err::BadNumber, -1},
      {"truncated", "3\r\n826,\"UK\"\r\n250,\"FRANCE\"\r\n", err::InputPastEnd, 3},
      {"code beyond 16 bits", "1\r\n40000,\"X\"\r\n", err::IllegalArgument, 1},
      {"negative count", "-2\r\n", err::IllegalArgument, -1},
      {"fractional count", "2.5\r\n", err::IllegalArgument, -1},
      {"a billion", "1000000000\r\n1,\"A\"\r\n", err::OutOfTextSpace, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double counter = -1;  // a count that fails leaves the counter as it was
    auto file = inputOf(c.bytes);
    EXPECT_EQ(errorOf([&] { portdata::readCountryRecords(file, counter); }), c.error);
    EXPECT_EQ(counter, c.counter);
  }
}

TEST(CountryFile, NameOfACodeIsTheLastMatchOrEmpty) {
  engine::OneBasedTable<std::int16_t> codes(55, 0);
  engine::OneBasedTable<std::string> names(55);
  codes[1] = 826, names[1] = "FIRST";
  codes[2] = 250, names[2] = "FRANCE";
  codes[3] = 826, names[3] = "SECOND";
  codes[4] = 826, names[4] = "BEYOND THE COUNT";
  EXPECT_EQ(portdata::countryName(codes, names, 3, 826), "SECOND");
  EXPECT_EQ(portdata::countryName(codes, names, 3, 1), "");
}

TEST(PortList, ListSizeIsTheCountRoundedUpToTwenty) {
  for (auto [n, l] : {std::pair{45.0, 60.0}, {40.0, 40.0}, {1.0, 20.0}, {400.0, 400.0}, {381.0, 400.0}})
    EXPECT_EQ(portdata::portListSize(n), l) << n;
}

TEST(PortList, ReadsNumbersAndNamesWithEmptyEntriesToTheListSize) {
  double counter = 0;
  auto file = inputOf(datafiles::portFileText(portdata_test::dataSetWithPorts(45).ports));
  const auto list = portdata::readPortRecords(file, counter);
  EXPECT_EQ(list.count, 45);
  EXPECT_EQ(list.listSize, 60);
  ASSERT_EQ(list.numbers.size(), 60u);
  ASSERT_EQ(list.names.size(), 60u);
  EXPECT_EQ(list.numbers[45], "0045 ");
  EXPECT_EQ(list.names[45], "PORT 45");
  for (long i = 46; i <= 60; ++i) EXPECT_TRUE(list.numbers[i].empty() && list.names[i].empty()) << i;
}

TEST(PortList, UnquotedNumberLosesItsTrailingBlank) {
  double counter = 0;
  auto file = inputOf("1\r\n0001 ,PORT\r\n");
  EXPECT_EQ(portdata::readPortRecords(file, counter).numbers[1], "0001");
}

TEST(PortList, BadFilesRaiseTheirErrors) {
  std::string afterSeven = "10\r\n";
  for (int i = 1; i <= 7; ++i) afterSeven += "\"000" + std::to_string(i) + " \",\"P\"\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    int error;
    double counter;
  } cases[] = {
      {"ends after record 7 of 10", afterSeven, err::InputPastEnd, 8},
      {"no ports", "0\r\n", err::IllegalArgument, -1},
      {"more than 400", "401\r\n", err::IndexOutsideTable, -1},
      {"a billion", "1e9\r\n", err::OutOfTextSpace, -1},
      {"empty file", "", err::InputPastEnd, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double counter = -1;
    auto file = inputOf(c.bytes);
    EXPECT_EQ(errorOf([&] { portdata::readPortRecords(file, counter); }), c.error);
    EXPECT_EQ(counter, c.counter);
  }
}

}  // namespace
