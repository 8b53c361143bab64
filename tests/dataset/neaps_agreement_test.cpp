// High and low waters of March 2026 from the bundled files with the program's own engine, against
// those a peer predictor gives from the same station records (fixtures/neaps_extremes.json,
// written by tools/dataset/neaps_fixture.mjs).
//
// Each peer extreme is matched with the program's nearest event of the same kind.  Heights are
// compared as they stand: the peer predicted above each station's chart datum, which adds mean sea
// level above that datum, and the bundled mean level is the same figure; the tests check that it
// is, so the two sides' datums stay tied (removing each series' mean would hide a wrong mean level).
//
// What separates the two sides, measured on these ports:
// - The program's times run about a minute late.  The engine forms each constituent's argument
//   from unreduced astronomical arguments (about -1.8e7 degrees for M2 in 2026) and converts it
//   with 0.017453293, slightly more than pi/180; that puts M2 0.5 degrees (1.0 minute) and O1
//   0.5 degrees (2.2 minutes) behind, K1 and S2 hardly at all.  With an exact factor the
//   semidiurnal ports agree to a median of 0.25 minute, the half-minute of the last halving.
// - Nodal factors: the peer's formulas differ from the program's basic corrections by 0.03% on M2
//   but by 14% on OO1, 38% on MSQM and 68% on MTM.
// - Five constituents are defined differently (left out of the peer's second series and of the
//   program's harmonics in the first test): M3 and S3 are 180 degrees apart, the peer's M1 is
//   another line (14.49669 against 14.49205 degrees per hour), and so are its 3N2 and 3L2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bundled_dataset.h"
#include "engine/calendar.h"
#include "engine/run_engine.h"
#include "tools/constituents/constituent_list.h"

namespace {

using namespace dataset_test;

struct Extreme {
  double utcMinute = 0;  // minutes after 2026-03-01 00:00 UTC
  double height = 0;     // metres
  bool high = false;
};

double utcMinuteOf(const std::string& iso) {
  int y, mo, d, h, mi, s;
  if (std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%dZ", &y, &mo, &d, &h, &mi, &s) != 6) return NAN;
  const double day = engine::computeDayNumber(d, mo, y) - engine::computeDayNumber(1, 3, 2026);
  return day * 1440 + h * 60 + mi + s / 60.0;
}

// The program's high and low waters for the local dates 28 February to 1 April, one one-day
// prediction per date as a user would make them, with daylight saving off.  The extra day at
// each end covers the whole UTC month whatever the port's zone.
std::vector<Extreme> programExtremes(const engine::ConstituentTable& table, const LoadedPort& port) {
  // timeZone is what to add to zone time for UT, as hours x 100 + minutes.
  const double zoneMinutes = std::trunc(port.details.timeZone / 100) * 60 + std::fmod(port.details.timeZone, 100);
  const double firstDay = engine::computeDayNumber(28, 2, 2026);
  const double march1 = engine::computeDayNumber(1, 3, 2026);
  std::vector<Extreme> out;
  engine::PredictionResults results;
  for (int day = 0; day < 33; ++day) {
    engine::runEngine(table, port.harmonics, firstDay + day, 1, 0, results, nullptr);
    const auto& events = results.tideEvents;
    // The list ends with the first turning point at 24:00 or later; it only tells the kind of
    // the day's last event, and the next date's run finds it again.
    for (int i = 1; i < engine::TideEventCapacity && events[i].eventTime < 1440; ++i) {
      const bool high = events[i].eventHeight > events[i + 1].eventHeight;
      out.push_back({(firstDay + day - march1) * 1440 + events[i].eventTime + zoneMinutes, events[i].eventHeight, high});
    }
  }
  return out;
}

double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(q * (v.size() - 1) + 0.5)];
}

struct PortFigures {
  int port = 0;
  std::string name;
  std::vector<double> dtMinutes, dhCm;
};

struct Comparison {
  std::vector<PortFigures> ports;
  std::vector<double> allDt, allDh;
};

nlohmann::json readFixture() {
  std::ifstream in(std::filesystem::path(KORVANEL_SOURCE_DIR) / "tests" / "dataset" / "fixtures" / "neaps_extremes.json");
  return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// Compares the fixture's `series` of every port with the program's events; with leaveOut, the
// fixture's left-out constituents are removed from the bundled harmonics first, resolved to the
// table the way the data-set builder resolved the station's names.
Comparison compare(const nlohmann::json& fixture, const char* series, bool leaveOut) {
  auto xd = inputFile(bundledDirectory() / "XD.DAT");
  const engine::ConstituentTable table = portdata::readConstituentRecords(xd);  // the same in every directory
  const auto names = constituents::readConstituentTable();
  const auto aliases = constituents::readSourceAliases();
  Comparison c;
  for (const auto& p : fixture["ports"]) {
    PortFigures f{p["port"], p["name"], {}, {}};
    const PortPlace place = findPort(f.port);
    if (place.index == 0) {
      ADD_FAILURE() << f.name << ": port " << f.port << " is in no bundled directory";
      continue;
    }
    auto port = loadPort(place.directory, place.index);
    EXPECT_EQ(port.status, portdata::HarmonicRecordStatus::Complete) << f.name;
    EXPECT_NEAR(port.harmonics.heightMeanLevel, p["msl_above_datum"].get<double>(), 0.0005) << f.name;
    if (leaveOut) {
      const std::string station = p["station"];
      const std::string source = station.substr(0, station.find('/'));
      for (const std::string name : fixture["left_out_of_extremes_common"]) {
        const auto r = constituents::resolveName(source, name, names, aliases);
        if (!r) continue;
        port.harmonics.heightAmplitude[r->entry->position] = 0;
        port.harmonics.eventAmplitude[r->entry->position] = 0;
      }
    }
    const auto ours = programExtremes(table, port);
    for (const auto& e : p[series]) {
      const Extreme theirs{utcMinuteOf(e[0]), e[1], e[2] == "H"};
      const Extreme* nearest = nullptr;
      for (const auto& o : ours)
        if (o.high == theirs.high &&
            (!nearest || std::fabs(o.utcMinute - theirs.utcMinute) < std::fabs(nearest->utcMinute - theirs.utcMinute)))
          nearest = &o;
      if (!nearest) {
        ADD_FAILURE() << f.name << ": no event of the kind of " << e[0];
        continue;
      }
      f.dtMinutes.push_back(std::fabs(nearest->utcMinute - theirs.utcMinute));
      f.dhCm.push_back(std::fabs(nearest->height - theirs.height) * 100);
    }
    if (f.dtMinutes.empty()) {
      ADD_FAILURE() << f.name << ": nothing compared";
      continue;
    }
    c.allDt.insert(c.allDt.end(), f.dtMinutes.begin(), f.dtMinutes.end());
    c.allDh.insert(c.allDh.end(), f.dhCm.begin(), f.dhCm.end());
    std::printf("%04d %-28s %3zu extremes  |dt| median %5.2f p90 %5.2f worst %7.2f min  |dh| median %5.2f worst %6.2f cm\n",
                f.port, f.name.c_str(), f.dtMinutes.size(), quantile(f.dtMinutes, 0.5), quantile(f.dtMinutes, 0.9),
                quantile(f.dtMinutes, 1), quantile(f.dhCm, 0.5), quantile(f.dhCm, 1));
    c.ports.push_back(std::move(f));
  }
  std::printf("all ports: %zu extremes, |dt| median %.2f min, |dh| median %.2f cm\n", c.allDt.size(),
              quantile(c.allDt, 0.5), quantile(c.allDh, 0.5));
  return c;
}

struct Limits {
  double medianMinutes, medianCm, p90Minutes;
  const char* why;
};

// The target for every port: median |dt| 1.5 minutes (the minute of lag above and the half-minute
// of the last halving) and median |dh| 1.5 cm (the lag moves M2 against S2, up to 2.6 cm at a
// 3 m range; the nodal formulas add millimetres).  The 90th percentile of |dt| within 4 minutes
// catches a search that loses or misplaces one event in ten.  The worst cases are printed, not
// bounded: they are the turning points a 32-minute step cannot separate (Bournemouth's double low
// waters and the shoulders beside them, 10 to 30 minutes) and flat turning points.
const Limits Target{1.5, 1.5, 4.0, ""};
const std::map<int, Limits> Exceptions = {
    {23, {3.5, 1.5, 8.0,
          "diurnal: a once-daily turning point is slow, so a slope difference of millimetres per hour moves it "
          "minutes; O1 runs 2.2 minutes late where K1 does not, and OO1 (13 cm here) has nodal factors 14% apart"}},
    {398, {1.5, 1.5, 8.0, "diurnal: slow turning points, O1 2.2 minutes late (as at Karumba)"}},
    {382, {3.0, 1.5, 8.0, "tides of a few centimetres (M2 2 mm): flat turning points"}},
    {283, {3.5, 1.5, 8.0, "tides of a few centimetres (M2 1 mm): flat turning points"}},
};

TEST(NeapsAgreement, MarchExtremesWithTheSameConstituentDefinitions) {
  const auto fixture = readFixture();
  ASSERT_FALSE(fixture.is_null()) << "fixture missing";
  ASSERT_GE(fixture["ports"].size(), 12u);
  const Comparison c = compare(fixture, "extremes_common", true);
  for (const auto& f : c.ports) {
    const auto it = Exceptions.find(f.port);
    const Limits& l = it == Exceptions.end() ? Target : it->second;
    EXPECT_LE(quantile(f.dtMinutes, 0.5), l.medianMinutes) << f.name << " " << l.why;
    EXPECT_LE(quantile(f.dhCm, 0.5), l.medianCm) << f.name << " " << l.why;
    EXPECT_LE(quantile(f.dtMinutes, 0.9), l.p90Minutes) << f.name << " " << l.why;
  }
  EXPECT_LE(quantile(c.allDt, 0.5), 1.5);
  EXPECT_LE(quantile(c.allDh, 0.5), 1.5);
}

// The whole records, the five differently defined constituents included.  They reach 8 cm at
// Newport (M3 alone 4.5 cm, 180 degrees apart) and shift diurnal turning points by many minutes
// (M1 5 cm at Beihai), so the bound over all ports is looser than the target: 2.5 minutes, 2 cm.
// They also change which close pairs of turning points exist: at Victoria Harbour on 26 March the
// peer finds a high and a low water 17 minutes apart and 0.1 mm deep, filters out the high one
// and keeps the low one; the 32-minute step finds neither, so the nearest low water is the next
// one (worst |dt| 10.6 hours).
TEST(NeapsAgreement, MarchExtremesFromTheWholeStationRecords) {
  const auto fixture = readFixture();
  ASSERT_FALSE(fixture.is_null()) << "fixture missing";
  const Comparison c = compare(fixture, "extremes", false);
  EXPECT_EQ(c.ports.size(), fixture["ports"].size());
  EXPECT_LE(quantile(c.allDt, 0.5), 2.5);
  EXPECT_LE(quantile(c.allDh, 0.5), 2.0);
}

}  // namespace
