// Reading one port's record of HC.DAT: finding it, units, the event set, damaged records.
#include "portdata/harmonic_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "portdata_fixture.h"
#include "support/temp_folder.h"

using portdata::HarmonicRecordStatus;
using portdata_test::constantsOfPort;
using portdata_test::inputOf;

namespace {

struct Loaded {
  HarmonicRecordStatus status;
  portdata::PortHeader header;
  engine::HarmonicSet set;
  std::vector<std::string> passed;
};

Loaded load(const std::string& bytes, double portIndex, portdata::PortHeader before = {}) {
  Loaded r{HarmonicRecordStatus::Complete, std::move(before), {}, {}};
  auto file = inputOf(bytes);
  r.status = portdata::readHarmonicRecord(file, portIndex, r.header, r.set,
                                          [&](const std::string& text) { r.passed.push_back(text); });
  return r;
}

datafiles::PortConstants plainPort() {
  datafiles::PortConstants c;
  c.numberText = "0042 ";
  c.countryCode = 250;
  c.latitude = -3345;
  c.longitude = 0;
  c.timeZone = -530;
  c.heightMeanLevelMm = 2500;
  c.eventMeanLevelMm = 2600;
  c.heights = {{52, 6500, 1234}, {20, 300, 3599}};
  return c;
}

TEST(HarmonicRecord, ConvertsToWorkingUnits) {
  const auto r = load(datafiles::harmonicRecordBytes(plainPort()), 1);
  ASSERT_EQ(r.status, HarmonicRecordStatus::Complete);
  EXPECT_TRUE(r.passed.empty());  // the first port passes no record
  EXPECT_EQ(r.header.countryCode, 250);
  EXPECT_DOUBLE_EQ(r.header.latitude, -3345);
  EXPECT_DOUBLE_EQ(r.header.timeZone, -530);
  EXPECT_DOUBLE_EQ(r.set.heightAmplitude[52], 6.5);
  EXPECT_DOUBLE_EQ(r.set.heightPhase[52], 123.4);
  EXPECT_DOUBLE_EQ(r.set.heightAmplitude[20], 0.3);
  EXPECT_DOUBLE_EQ(r.set.heightPhase[20], 359.9);
  EXPECT_DOUBLE_EQ(r.set.heightMeanLevel, 2.5);
  // eventCount 0: the event set and its mean level are the height ones.
  EXPECT_DOUBLE_EQ(r.set.eventMeanLevel, 2.5);
  EXPECT_DOUBLE_EQ(r.set.eventAmplitude[52], 6.5);
  EXPECT_DOUBLE_EQ(r.set.eventPhase[20], 359.9);
}

TEST(HarmonicRecord, SeparateEventSet) {
  auto c = plainPort();
  c.events = {{52, 7000, 100}};
  const auto r = load(datafiles::harmonicRecordBytes(c), 1);
  EXPECT_DOUBLE_EQ(r.set.eventMeanLevel, 2.6);
  EXPECT_DOUBLE_EQ(r.set.eventAmplitude[52], 7.0);
  EXPECT_DOUBLE_EQ(r.set.eventPhase[52], 10);
  EXPECT_EQ(r.set.eventAmplitude[20], 0);  // not in the event set
  EXPECT_DOUBLE_EQ(r.set.heightAmplitude[52], 6.5);
}

TEST(HarmonicRecord, PassesRecordsOfBothShapesBeforeTheChosenOne) {
  // Ports 1 and 2 have no event set, port 3 has one; port 4 follows it.
  std::string bytes;
  for (int i = 1; i <= 5; ++i) bytes += datafiles::harmonicRecordBytes(constantsOfPort(i));
  const auto r = load(bytes, 4);
  ASSERT_EQ(r.status, HarmonicRecordStatus::Complete);
  EXPECT_EQ(r.passed, (std::vector<std::string>{"0001 ", "0002 ", "0003 "}));  // third characters restored
  EXPECT_DOUBLE_EQ(r.header.latitude, 5004);
  EXPECT_DOUBLE_EQ(r.set.heightAmplitude[2], 4.0);
  EXPECT_EQ(r.set.eventAmplitude[3], 0);
}

TEST(HarmonicRecord, OddConstituentNumbersAndDuplicates) {
  auto c = plainPort();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  c.heights = {{0, 111, 1}, {251, 222, 2}, {-3, 333, 3}, {nan, 444, 4}, {7, 1000, 10}, {7, 2000, 20}, {250, 5, 6}};
  const auto r = load(datafiles::harmonicRecordBytes(c), 1);
  ASSERT_EQ(r.status, HarmonicRecordStatus::Complete);
  EXPECT_DOUBLE_EQ(r.set.heightAmplitude[7], 2.0);  // the last triple wins
  EXPECT_DOUBLE_EQ(r.set.heightPhase[7], 2.0);
  EXPECT_DOUBLE_EQ(r.set.heightAmplitude[250], 0.005);
  EXPECT_DOUBLE_EQ(r.set.heightAmplitude[1], 0);
}

TEST(HarmonicRecord, CountryCodeZeroBecomesOne) {
  auto c = plainPort();
  c.countryCode = 0;
  EXPECT_EQ(load(datafiles::harmonicRecordBytes(c), 1).header.countryCode, 1);
}

TEST(HarmonicRecord, MissingAndCutShortRecords) {
  const std::string two = datafiles::harmonicRecordBytes(constantsOfPort(1)) +
                          datafiles::harmonicRecordBytes(plainPort());
  portdata::PortHeader before;
  before.timeZone = 100;
  before.latitude = 1234;

  EXPECT_EQ(load(two, 3).status, HarmonicRecordStatus::Missing);
  EXPECT_EQ(load(two.substr(0, 20), 2).status, HarmonicRecordStatus::Missing);  // record 1 cut short

  // Record 2 ends inside its time zone: what was read is kept, the rest keeps its old value.
  const std::size_t record1 = datafiles::harmonicRecordBytes(constantsOfPort(1)).size();
  const auto cut = load(two.substr(0, record1 + 8 + 5 + 3 * 8 + 4), 2, before);
  EXPECT_EQ(cut.status, HarmonicRecordStatus::Incomplete);
  EXPECT_DOUBLE_EQ(cut.header.latitude, -3345);
  EXPECT_DOUBLE_EQ(cut.header.timeZone, 100);

  // Cut inside the last phase: the amplitude of that triple is there, its phase not.
  const auto inTriples = load(two.substr(0, two.size() - 4), 2);
  EXPECT_EQ(inTriples.status, HarmonicRecordStatus::Incomplete);
  EXPECT_DOUBLE_EQ(inTriples.set.heightAmplitude[52], 6.5);
  EXPECT_DOUBLE_EQ(inTriples.set.heightAmplitude[20], 0.3);
  EXPECT_EQ(inTriples.set.heightPhase[20], 0);
}

TEST(HarmonicRecord, ValuesNoTideCanHaveAreRefused) {
  // Heights of 1e20 m and more made the graph's scale search run for ever.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    void (*damage)(datafiles::PortConstants&, double);
    double value;
    bool refused;
  } cases[] = {
      {"height mean level 1e20 m", [](auto& c, double v) { c.heightMeanLevelMm = v; }, 1e23, true},
      {"height mean level inf", [](auto& c, double v) { c.heightMeanLevelMm = v; }, inf, true},
      {"event mean level -1e300 mm", [](auto& c, double v) { c.eventMeanLevelMm = v; }, -1e300, true},
      {"amplitude NaN", [](auto& c, double v) { c.heights[1].amplitudeMm = v; }, nan, true},
      {"amplitude just over 100 m", [](auto& c, double v) { c.heights[1].amplitudeMm = v; }, 100001, true},
      {"amplitude of 100 m", [](auto& c, double v) { c.heights[1].amplitudeMm = v; }, 100000, false},
      {"amplitude -100 m", [](auto& c, double v) { c.heights[1].amplitudeMm = v; }, -100000, false},
      {"event amplitude inf", [](auto& c, double v) { c.events = {{52, v, 0}}; }, inf, true},
      {"amplitude of a constituent passed over", [](auto& c, double v) { c.heights[1] = {300, v, 0}; }, 1e20, true},
      {"phase NaN", [](auto& c, double v) { c.heights[1].phaseTenths = v; }, nan, true},
      {"latitude NaN", [](auto& c, double v) { c.latitude = v; }, nan, true},
      {"time zone inf", [](auto& c, double v) { c.timeZone = v; }, inf, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = plainPort();
    k.damage(c, k.value);
    const auto r = load(datafiles::harmonicRecordBytes(c), 1);
    EXPECT_EQ(r.status, k.refused ? HarmonicRecordStatus::Incomplete : HarmonicRecordStatus::Complete);
    // Nothing refused is stored.
    for (double a : {r.set.heightMeanLevel, r.set.eventMeanLevel, r.set.heightAmplitude[20], r.set.heightPhase[20],
                     r.header.latitude, r.header.timeZone})
      EXPECT_TRUE(std::isfinite(a) && std::fabs(a) <= 3345);
  }
  // The same damage in a record passed over does not matter.
  auto damaged = plainPort();
  damaged.heightMeanLevelMm = inf;
  const auto r = load(datafiles::harmonicRecordBytes(damaged) + datafiles::harmonicRecordBytes(plainPort()), 2);
  EXPECT_EQ(r.status, HarmonicRecordStatus::Complete);
}

TEST(HarmonicRecord, HugeCountsAndLengthsEndAtTheFileEnd) {
  auto c = plainPort();
  std::string bytes = datafiles::harmonicRecordBytes(c);
  const double huge = 1e300;
  std::memcpy(bytes.data(), &huge, 8);  // text length
  EXPECT_EQ(load(bytes, 2).status, HarmonicRecordStatus::Missing);
  EXPECT_EQ(load(bytes, 1).status, HarmonicRecordStatus::Incomplete);

  bytes = datafiles::harmonicRecordBytes(c);
  const double hugeCount = 1e18 * 2.5;
  std::memcpy(bytes.data() + 8 + 5 + 11 * 8, &hugeCount, 8);  // heightCount
  EXPECT_EQ(load(bytes, 2).status, HarmonicRecordStatus::Missing);
}

// The commands read HC.DAT from the disc only as far as the port's record, through a buffer:
// every record, status and value as from the file's bytes, across the buffer's ends, in a file
// cut short and in one with a count no record can have.
TEST(HarmonicRecord, FromTheFileAsFromItsBytes) {
  std::string whole;
  std::vector<std::size_t> starts;
  for (int i = 1; i <= 300; ++i) {
    auto c = constantsOfPort(i);
    for (int k = 3; k < 24; ++k) c.heights.push_back({static_cast<double>(k), 10.0 * k, 5.0 * i});
    starts.push_back(whole.size());
    whole += datafiles::harmonicRecordBytes(c);
  }
  ASSERT_GT(whole.size(), 3 * 65536u);
  std::string hugeCount = whole;
  const double count = 1e9 * 2.5;
  std::memcpy(hugeCount.data() + starts[199] + 8 + 5 + 11 * 8, &count, 8);  // heightCount of port 200
  const std::string cut = whole.substr(0, starts[149] + 300);  // inside port 150's triples

  testing_support::TempFolder tmp;
  const platform::DosFileSystem files({{'C', tmp.path}}, tmp.path, tmp.path);
  const std::string* const contents[] = {&whole, &cut, &hugeCount};
  for (const std::string* bytes : contents) {
    tmp.write("HC.DAT", *bytes);
    for (double i : {1, 2, 100, 149, 150, 151, 199, 200, 201, 300, 301}) {
      SCOPED_TRACE(testing::Message() << "port " << i << " of " << bytes->size() << " bytes");
      const Loaded fromBytes = load(*bytes, i);
      const portdata::HarmonicRecord fromFile = portdata::readHarmonicRecord(files, "C:", i);
      EXPECT_EQ(fromFile.status, fromBytes.status);
      EXPECT_EQ(fromFile.header.latitude, fromBytes.header.latitude);
      EXPECT_EQ(fromFile.header.timeZone, fromBytes.header.timeZone);
      EXPECT_EQ(fromFile.harmonics.heightMeanLevel, fromBytes.set.heightMeanLevel);
      for (long k = 1; k <= engine::ConstituentCount; ++k) {
        EXPECT_EQ(fromFile.harmonics.heightAmplitude[k], fromBytes.set.heightAmplitude[k]) << k;
        EXPECT_EQ(fromFile.harmonics.heightPhase[k], fromBytes.set.heightPhase[k]) << k;
        EXPECT_EQ(fromFile.harmonics.eventAmplitude[k], fromBytes.set.eventAmplitude[k]) << k;
      }
    }
  }
}

}  // namespace
