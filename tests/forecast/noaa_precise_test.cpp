// The precise method against NOAA's official 2026 predictions for four stations (read from
// ../shared/noaa at test time), beside the faithful method and each precise option alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bundled_ports.h"
#include "engine/calendar.h"
#include "engine/period_prediction.h"

namespace {

using namespace engine;
using forecast_test::bundledConstituents;
using forecast_test::bundledPort;
using forecast_test::bundledPortNamed;

constexpr double ZoneMinutes = 480;  // Pacific standard time is UTC - 8 h
constexpr int Days = 365;
constexpr double NoaaStep = 30;      // minutes
constexpr long AutumnChangeUtc = (304 * 24 + 8) * 60;  // 2026-11-01 08:00 UTC, minutes into the year

std::filesystem::path sharedNoaa() {
  if (const char* dir = std::getenv("KORVANEL_SHARED_DIR")) return std::filesystem::path(dir) / "noaa";
  return std::filesystem::path(KORVANEL_SHARED_DIR) / "noaa";
}

// NOAA heights by zone minute after 2026-01-01 00:00 PST.
std::map<long, double> readNoaa(const std::filesystem::path& file) {
  std::map<long, double> out;
  std::ifstream in(file);
  std::string line;
  const double jan1 = computeDayNumber(1, 1, 2026);
  while (std::getline(in, line)) {
    int y, mo, d, h, mi;
    double height;
    if (line.empty() || line[0] == '#') continue;
    if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%dZ %lf", &y, &mo, &d, &h, &mi, &height) != 6) continue;
    const double day = computeDayNumber(d, mo, y) - jan1;
    const long utc = static_cast<long>(day * 1440 + h * 60 + mi);
    // The files give the second pass of the repeated local hour of the autumn clock change
    // (01:00 to 02:00 PST, 09:00 to 10:00 UTC) under the first pass's UTC times and leave the
    // second pass out: that hour is not compared.
    if (utc >= AutumnChangeUtc && utc < AutumnChangeUtc + 60) continue;
    out[utc - static_cast<long>(ZoneMinutes)] = height;
  }
  return out;
}

struct Agreement {
  double rmsCm = 0;
  double meanOffsetMinutes = 0;     // NOAA's time of an event less ours
  double meanAbsOffsetMinutes = 0;
};

PeriodPrediction predict(const HarmonicSet& h, const EngineOptions& options, double step) {
  PeriodRequest r;
  r.firstDayNumber = computeDayNumber(1, 1, 2026);
  r.endMinute = Days * 1440.0;
  r.wantHeights = true;
  r.stepMinutes = step;
  r.zoneMinutesEast = -static_cast<int>(ZoneMinutes);
  return predictPeriod(bundledConstituents(), h, r, options);
}

// An event's time in NOAA's curve, from ours: the difference d of the curves moves a turning
// point by -d' / h''.  d is smooth, so its slope comes from NOAA's half-hourly samples through a
// cubic; h'' from our own curve minute by minute.
Agreement agreement(const std::map<long, double>& noaa, const PeriodPrediction& p, const std::vector<double>& fine) {
  Agreement a;
  double sumSquares = 0;
  long compared = 0;
  auto difference = [&](long k) -> std::optional<double> {  // at k half hours
    if (k < 0 || k >= static_cast<long>(p.heights.size())) return std::nullopt;
    const auto it = noaa.find(static_cast<long>(k * NoaaStep));
    if (it == noaa.end()) return std::nullopt;
    return it->second - p.heights[k];
  };
  for (std::size_t k = 0; k < p.heights.size(); ++k)
    if (auto d = difference(static_cast<long>(k))) {
      sumSquares += *d * *d;
      ++compared;
    }
  a.rmsCm = std::sqrt(sumSquares / compared) * 100;

  double sumOffset = 0, sumAbs = 0;
  long events = 0;
  for (const PeriodEvent& e : p.events) {
    const long k = static_cast<long>(std::floor(e.minute / NoaaStep));
    const auto d0 = difference(k - 1), d1 = difference(k), d2 = difference(k + 1), d3 = difference(k + 2);
    const long m = std::lround(e.minute);
    if (!d0 || !d1 || !d2 || !d3 || m < 1 || m + 1 >= static_cast<long>(fine.size())) continue;
    // Derivative of the cubic through the four samples at x = (t - t_k) / step.
    const double x = e.minute / NoaaStep - k;
    const double slope = (*d0 * (-(3 * x * x - 6 * x + 2)) / 6 + *d1 * (3 * x * x - 4 * x - 1) / 2 -
                          *d2 * (3 * x * x - 2 * x - 2) / 2 + *d3 * (3 * x * x - 1) / 6) /
                         NoaaStep;
    const double curvature = fine[m + 1] - 2 * fine[m] + fine[m - 1];
    const double offset = -slope / curvature;
    sumOffset += offset;
    sumAbs += std::fabs(offset);
    ++events;
  }
  a.meanOffsetMinutes = sumOffset / events;
  a.meanAbsOffsetMinutes = sumAbs / events;
  return a;
}

TEST(NoaaPrecise, HeightsAndEventTimesOf2026) {
  const std::filesystem::path dir = sharedNoaa();
  if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no NOAA reference predictions at " << dir;
  const struct {
    const char* station;
    const char* port;
  } stations[] = {{"9414290", "San Francisco (Golden Gate)"},
                  {"9410660", "Los Angeles (Outer Harbor)"},
                  {"9410170", "San Diego (Broadway)"},
                  {"9419750", "Crescent City"}};
  const struct {
    const char* name;
    EngineOptions options;
  } methods[] = {{"faithful", EngineOptions::faithful()},
                 {"exact conversion", {true, false, false}},
                 {"exact + yearly", {true, true, false}},
                 {"exact + full, 3-day", {true, false, true}},
                 {"precise", EngineOptions::precise()}};
  for (const auto& s : stations) {
    const auto noaa = readNoaa(dir / (std::string(s.station) + "-2026.txt"));
    ASSERT_GT(noaa.size(), 17000u) << s.station;
    const int index = bundledPortNamed(s.port);
    ASSERT_GT(index, 0) << s.port;
    const auto port = bundledPort(index);
    ASSERT_EQ(port.timeZone, ZoneMinutes / 60 * 100) << s.port;
    const std::vector<double> fine = predict(port.harmonics, EngineOptions::precise(), 1).heights;
    for (const auto& m : methods) {
      const Agreement a = agreement(noaa, predict(port.harmonics, m.options, NoaaStep), fine);
      std::printf("%s %-28s %-20s RMS %.3f cm, event time offset mean %+.3f min, mean |offset| %.3f min\n",
                  s.station, s.port, m.name, a.rmsCm, a.meanOffsetMinutes, a.meanAbsOffsetMinutes);
      if (std::string(m.name) == "precise") {
        // Measured 0.036 to 0.040 cm; events +0.004 to +0.019 min late on average.
        EXPECT_LE(a.rmsCm, 0.10) << s.port;
        EXPECT_LE(std::fabs(a.meanOffsetMinutes), 0.05) << s.port;
      }
      if (std::string(m.name) == "faithful") {  // measured 0.68 to 0.80 cm
        EXPECT_GT(a.rmsCm, 0.5) << s.port;
        EXPECT_LT(a.rmsCm, 1.0) << s.port;
      }
    }
  }
}

}  // namespace
