// Predictions from the bundled files with the program's own engine against NOAA's official
// 2026 predictions for four California stations (../shared/noaa, read at test time).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "bundled_dataset.h"
#include "engine/calendar.h"
#include "engine/run_engine.h"

namespace {

using namespace dataset_test;

struct Reference {
  const char* stationId;
  const char* portName;
};

// Heights at the 30-minute instants NOAA gives, keyed by UTC minutes since 2026-01-01 00:00.
std::map<long, double> readNoaa(const std::filesystem::path& file) {
  std::map<long, double> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    int y, mo, d, h, mi;
    double height;
    if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%dZ %lf", &y, &mo, &d, &h, &mi, &height) != 6) continue;
    const double day = engine::computeDayNumber(d, mo, y) - engine::computeDayNumber(1, 1, 2026);
    out[static_cast<long>(day) * 1440 + h * 60 + mi] = height;
  }
  return out;
}

int portIndexNamed(const std::string& name) {
  double counter = 0;
  auto f = inputFile(bundledDirectory() / "PD.DAT");
  const auto ports = portdata::readPortRecords(f, counter);
  for (int i = 1; i <= ports.count; ++i)
    if (ports.names[i] == name) return i;
  return 0;
}

TEST(NoaaAgreement, EveryDayOf2026WithinOneCentimetreRms) {
  const std::filesystem::path shared = std::filesystem::path(KORVANEL_SHARED_DIR) / "noaa";
  if (!std::filesystem::exists(shared)) GTEST_SKIP() << "the official NOAA predictions are not at " << shared << " (set KORVANEL_SHARED_DIR)";

  auto xd = inputFile(bundledDirectory() / "XD.DAT");
  const engine::ConstituentTable table = portdata::readConstituentRecords(xd);
  const Reference stations[] = {{"9414290", "San Francisco (Golden Gate)"},
                                {"9410660", "Los Angeles (Outer Harbor)"},
                                {"9410170", "San Diego (Broadway)"},
                                {"9419750", "Crescent City"}};
  for (const auto& s : stations) {
    const auto noaa = readNoaa(shared / (std::string(s.stationId) + "-2026.txt"));
    ASSERT_GT(noaa.size(), 17000u) << s.stationId;
    const int index = portIndexNamed(s.portName);
    ASSERT_GT(index, 0) << s.portName << " is in the bundled set";
    const auto port = loadPort(bundledDirectory(), index);
    ASSERT_EQ(port.status, portdata::HarmonicRecordStatus::Complete);
    // timeZone is what to add to zone time for UT (800 for Pacific standard time).
    const double zoneMinutes = std::trunc(port.details.timeZone / 100) * 60 + std::fmod(port.details.timeZone, 100);
    ASSERT_EQ(zoneMinutes, 480) << s.portName;

    double sumSquares = 0, worst = 0;
    long worstAt = 0;
    long compared = 0;
    engine::PredictionResults results;
    const double firstDay = engine::computeDayNumber(1, 1, 2026);
    for (int day = 0; day < 365; ++day) {
      engine::runEngine(table, port.harmonics, firstDay + day, 1, 0, results, nullptr);
      for (int k = 1; k <= 145; ++k) {
        const long utc = day * 1440L + (k - 1) * 10 + static_cast<long>(zoneMinutes);
        const auto it = noaa.find(utc);
        if (it == noaa.end() || (k == 145)) continue;  // 24:00 is the next day's 00:00
        const double diff = results.heights[k] - it->second;
        sumSquares += diff * diff;
        if (std::fabs(diff) > worst) {
          worst = std::fabs(diff);
          worstAt = utc;
        }
        ++compared;
      }
    }
    const double rms = std::sqrt(sumSquares / compared);
    RecordProperty(std::string("rms_cm_") + s.stationId, std::to_string(rms * 100));
    std::printf("%s %s: %ld instants, RMS %.2f cm, worst %.2f cm on day %ld at %02ld:%02ld UTC\n", s.stationId,
                s.portName, compared, rms * 100, worst * 100, worstAt / 1440 + 1, worstAt % 1440 / 60, worstAt % 60);
    EXPECT_LE(rms, 0.010) << s.portName;
  }
}

}  // namespace
