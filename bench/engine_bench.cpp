// Timing of the prediction engine for a port with every constituent above the amplitude
// threshold: a whole three-day run with no progress display, and its phases 2 and 3 alone.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <string>

#include "engine/calendar.h"
#include "engine/constituent_codes.h"
#include "engine/harmonic_sum.h"
#include "engine/harmonic_terms.h"
#include "engine/heights.h"
#include "engine/high_low_waters.h"
#include "engine/run_engine.h"

namespace {

using namespace engine;

char letter(int value) { return static_cast<char>(value < 0 ? value + 26 + 64 : value + 64); }
// Z stands for 0 in the codes.
char codeLetter(int value) { return value == 0 ? 'Z' : letter(value); }

// The main constituents with their usual argument numbers, then made-up compound and shallow
// water tides up to 250, all with amplitudes falling off with their rank.  Positions 52 and 61
// hold the principal lunar and solar semidiurnal tides, as the springs offset expects.
struct Port {
  ConstituentTable table;
  HarmonicSet harmonics;

  Port() {
    struct Named {
      const char* doodson;
      const char* nodal;
      double amplitude;
    };
    const Named principal[] = {
        {"BYZAZZZ", "ZZZZZAZZ", 0.35}, {"BBZZZZZ", "ZZZZZZZA", 0.15}, {"AAZZZZA", "ZZAZZZZZ", 0.10},
        {"AYZZZZY", "ZAZZZZZZ", 0.12}, {"AAXZZZY", "ZZZZZZZZ", 0.04}, {"AXZAZZY", "ZAZZZZZZ", 0.03},
        {"DZZZZZZ", "ZZZZZBZZ", 0.12}, {"DBXZZZZ", "ZZZZZAZZ", 0.07}, {"FZZZZZZ", "ZZZZZCZZ", 0.03},
        {"BXZBZZZ", "ZZZZZAZZ", 0.05}, {"BXBZZZZ", "ZZZZZAZZ", 0.06}, {"BYBYZZZ", "ZZZZZAZZ", 0.07},
        {"BAZYZZB", "ZZZZAZZZ", 0.05}, {"BBWZZAZ", "ZZZZZZZZ", 0.03}, {"ZBZZZZZ", "ZZZZZZZZ", 0.02},
        {"ZAZYZZZ", "ZZZZZZZZ", 0.02}, {"AZZZZZA", "ZZZZZZZZ", 0.01}, {"ZZAZZZZ", "ZZZZZZZZ", 0.06},
        {"ZZBZZZZ", "ZZZZZZZZ", 0.03}, {"ABZYZZA", "ZZZAZZZZ", 0.01}, {"ACZZZZA", "ZZZZZZZZ", 0.005},
        {"AWZBZZY", "ZAZZZZZZ", 0.004}, {"CZZZZZZ", "AZZZZZZZ", 0.01}, {"DYZAZZZ", "ZZZZZBZZ", 0.04},
        {"FBXZZZZ", "ZZZZZBZZ", 0.02}, {"HZZZZZZ", "ZZZZZDZZ", 0.005}, {"DDVZZZZ", "ZZZZZZZZ", 0.01},
    };
    std::set<std::string> used = {"BZZZZZZ", "BBXZZZZ"};
    for (const Named& n : principal) used.insert(n.doodson);
    std::mt19937 random(20260615);
    std::uniform_real_distribution<double> phase(0, 360);
    auto put = [&](long k, const std::string& doodson, const std::string& nodal, double amplitude) {
      table.doodsonCode[k] = doodson;
      table.nodalCode[k] = nodal;
      table.speed[k] = speedFromDoodsonCode(doodson);
      harmonics.heightAmplitude[k] = harmonics.eventAmplitude[k] = amplitude;
      harmonics.heightPhase[k] = harmonics.eventPhase[k] = phase(random);
    };
    put(52, "BZZZZZZ", "ZZZZZAZZ", 1.5);
    put(61, "BBXZZZZ", "ZZZZZZZZ", 0.5);
    long k = 1;
    for (const Named& n : principal) {
      if (k == 52 || k == 61) ++k;
      put(k++, n.doodson, n.nodal, n.amplitude);
    }
    std::uniform_int_distribution<int> species(0, 8), small(-4, 4), tiny(-1, 1);
    for (; k <= ConstituentCount; ++k) {
      if (k == 52 || k == 61) continue;
      std::string code;
      do {
        code = {codeLetter(species(random)), codeLetter(small(random)), codeLetter(small(random)),
                codeLetter(tiny(random)), codeLetter(tiny(random)), 'Z', codeLetter(tiny(random))};
      } while (!used.insert(code).second);
      const std::string nodal = {'Z', 'Z', 'Z', 'Z', 'Z', codeLetter(code[0] == 'Z' ? 0 : 1), 'Z', 'Z'};
      put(k, code, nodal, 0.02 / (1 + k * 0.05));
    }
    harmonics.heightMeanLevel = harmonics.eventMeanLevel = 3.1;
  }
};

const double FirstDay = computeDayNumber(15, 6, 2026);

void ThreeDayRun(benchmark::State& state) {
  const Port port;
  PredictionResults results;
  for (auto _ : state) {
    runEngine(port.table, port.harmonics, FirstDay, 3, 60, results, nullptr);
    benchmark::DoNotOptimize(results.tideEvents[1].eventTime);
  }
}
BENCHMARK(ThreeDayRun)->Unit(benchmark::kMicrosecond);

void HeightsThreeDays(benchmark::State& state) {
  const Port port;
  PredictionResults results;
  processHarmonicConstants(1, port.table, port.harmonics, FirstDay, results, nullptr);
  for (auto _ : state) {
    for (int dayPass = 1; dayPass <= 3; ++dayPass)
      computeHeights(dayPass, port.table, port.harmonics, results.terms, 60, results.heights, nullptr);
    benchmark::DoNotOptimize(results.heights[435]);
  }
}
BENCHMARK(HeightsThreeDays)->Unit(benchmark::kMicrosecond);

void HighLowWatersThreeDays(benchmark::State& state) {
  const Port port;
  PredictionResults results;
  processHarmonicConstants(1, port.table, port.harmonics, FirstDay, results, nullptr);
  const ActiveConstituents eventSet =
      activeConstituents(port.table, port.harmonics.eventAmplitude, port.harmonics.eventPhase, results.terms);
  for (auto _ : state) {
    SearchState search = startSearch(60);
    for (int dayPass = 1; dayPass <= 3; ++dayPass)
      if (detectHighLowWaters(dayPass, eventSet, port.harmonics.eventMeanLevel, 60, search, results.tideEvents,
                              nullptr))
        break;
    benchmark::DoNotOptimize(results.tideEvents[1].eventTime);
    state.counters["events"] = search.nextEvent - 1;
  }
}
BENCHMARK(HighLowWatersThreeDays)->Unit(benchmark::kMicrosecond);

}  // namespace
