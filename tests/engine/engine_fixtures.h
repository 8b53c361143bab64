#pragma once
// Small constituent tables and a progress observer that records what the engine reports.
#include <map>
#include <string>
#include <vector>

#include "engine/progress_display.h"
#include "engine/tide_data.h"

namespace engine {

// 250 constituents that contribute nothing: Z codes, speed 0.
inline ConstituentTable plainConstituentTable() {
  ConstituentTable table;
  for (long k = 1; k <= ConstituentCount; ++k) {
    table.doodsonCode[k] = "ZZZZZZZ";
    table.nodalCode[k] = "ZZZZZZZZ";
    table.speed[k] = 0;
  }
  return table;
}

// One constituent of 0.5 degrees per minute (a 12-hour tide) with V0 = u = 0 and f = 1, amplitude
// 1 m and phase 0 in both sets, on a mean level of meanLevel.
struct HalfDegreeTide {
  ConstituentTable table = plainConstituentTable();
  HarmonicSet harmonics;
  explicit HalfDegreeTide(double meanLevel = 0) {
    table.speed[1] = 0.5;
    harmonics.heightAmplitude[1] = harmonics.eventAmplitude[1] = 1;
    harmonics.heightMeanLevel = harmonics.eventMeanLevel = meanLevel;
  }
};

// Records the coarse notifications in order and counts the per-item ones.
class CountingProgress : public ProgressDisplay {
 public:
  std::vector<std::string> log;
  std::map<std::string, int> counts;
  std::vector<double> slopeTerms;  // every slopeTermDone value, in order

  int count(const std::string& what) const {
    auto it = counts.find(what);
    return it == counts.end() ? 0 : it->second;
  }
  void dayStarted(int d) override { log.push_back("day " + std::to_string(d)); }
  void phaseStarted(int p) override { log.push_back("phase " + std::to_string(p)); }
  void eventsFound(int n) override { log.push_back("events " + std::to_string(n)); }
  void limitReached() override { log.push_back("limit"); }
  void searchStarted() override { ++counts["search"]; }
  void runFinished() override { log.push_back("finished"); }
  void constituentDone(int) override { ++counts["constituent"]; }
  void heightDone(double) override { ++counts["height"]; }
  void slopeTermDone(double c) override {
    ++counts["slope"];
    slopeTerms.push_back(c);
  }
};

}  // namespace engine
