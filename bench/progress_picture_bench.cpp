// What the progress picture costs: a three-day prediction on a headless console with the whole
// picture drawn (on a semidiurnal port, and on one whose fan lines reach far off the screen),
// against the same run with an observer that draws nothing and with none.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/calendar.h"
#include "engine/constituent_codes.h"
#include "engine/run_engine.h"
#include "platform/console.h"
#include "platform/headless_frontend.h"
#include "prediction/progress_picture.h"
#include "prediction/progress_screen.h"
#include "shell/session_state.h"

namespace {

// A semidiurnal port: the main tides, then every other place filled with small copies of
// them so that all 250 constituents pass the amplitude threshold.
void fillPort(shell::SessionState& state) {
  struct Tide {
    const char* doodson;
    const char* nodal;
    double amplitude, phase;
  };
  const Tide tides[] = {{"BZZZZZZ", "ZZZZZAZZ", 1.6, 150}, {"BBXZZZZ", "ZZZZZZZZ", 0.55, 195},
                        {"BYZAZZZ", "ZZZZZAZZ", 0.3, 130}, {"BBZZZZZ", "ZZZZZZZA", 0.15, 190},
                        {"AAZZZZA", "ZZAZZZZZ", 0.1, 20},  {"AYZZZZY", "ZAZZZZZZ", 0.1, 330},
                        {"DZZZZZZ", "ZZZZZBZZ", 0.12, 40}, {"DBXZZZZ", "ZZZZZAZZ", 0.07, 90}};
  const int count = sizeof tides / sizeof tides[0];
  for (int k = 1; k <= engine::ConstituentCount; ++k) {
    const Tide& t = tides[(k - 1) % count];
    double scale = k <= count ? 1 : 0.01;
    state.constituents.doodsonCode[k] = t.doodson;
    state.constituents.nodalCode[k] = t.nodal;
    state.constituents.speed[k] = engine::speedFromDoodsonCode(t.doodson);
    state.harmonics.heightAmplitude[k] = state.harmonics.eventAmplitude[k] = t.amplitude * scale;
    state.harmonics.heightPhase[k] = state.harmonics.eventPhase[k] = t.phase + k;
  }
  state.harmonics.heightMeanLevel = state.harmonics.eventMeanLevel = 3.1;
  state.portIndex = 1;
  state.portNames[1] = "ANYPORT";
  state.options.predictionDate = {15, 6, 2026};
}

// The semi-annual tide outweighs the rest: the last search for a turning point runs for two
// months and its fan lines reach far beyond the screen.
void fillSemiAnnualPort(shell::SessionState& state) {
  auto set = [&](int k, const char* doodson, const char* nodal, double amplitude, double phase) {
    state.constituents.doodsonCode[k] = doodson;
    state.constituents.nodalCode[k] = nodal;
    state.constituents.speed[k] = engine::speedFromDoodsonCode(doodson);
    state.harmonics.heightAmplitude[k] = state.harmonics.eventAmplitude[k] = amplitude;
    state.harmonics.heightPhase[k] = state.harmonics.eventPhase[k] = phase;
  };
  set(6, "ZZBZZZZ", "ZZZZZZZZ", 1.5, -214);
  set(52, "BZZZZZZ", "ZZZZZAZZ", 0.002, 202);
  state.harmonics.heightMeanLevel = state.harmonics.eventMeanLevel = 2;
  state.portIndex = 1;
  state.portNames[1] = "ANYPORT";
  state.options.predictionDate = {15, 6, 2026};
}

struct HeadlessPc {
  explicit HeadlessPc(void (*port)(shell::SessionState&) = fillPort)
      : frontend({}), console(frontend, platform::makeOffLinePrinter(), platform::SystemDate{6, 15, 2026}) {
    shell::initialiseSession(state, console);
    port(state);
  }
  platform::HeadlessFrontend frontend;
  platform::Console console;
  shell::SessionState state;
};

const double FirstDay = engine::computeDayNumber(15, 6, 2026);

void ThreeDaysWithPicture(benchmark::State& bench) {
  HeadlessPc pc;
  for (auto _ : bench) {
    prediction::ProgressPicture picture(pc.console);
    prediction::drawProgressScreen(pc.console, pc.state, picture);
    engine::runEngine(pc.state.constituents, pc.state.harmonics, FirstDay, 3, 60, pc.state.results, &picture);
    benchmark::DoNotOptimize(pc.console.pixels().data());
  }
}
BENCHMARK(ThreeDaysWithPicture)->Unit(benchmark::kMillisecond);

void ThreeDaysWithPictureSemiAnnualPort(benchmark::State& bench) {
  HeadlessPc pc(fillSemiAnnualPort);
  for (auto _ : bench) {
    prediction::ProgressPicture picture(pc.console);
    prediction::drawProgressScreen(pc.console, pc.state, picture);
    engine::runEngine(pc.state.constituents, pc.state.harmonics, FirstDay, 3, 60, pc.state.results, &picture);
    benchmark::DoNotOptimize(pc.console.pixels().data());
  }
}
BENCHMARK(ThreeDaysWithPictureSemiAnnualPort)->Unit(benchmark::kMillisecond);

void ThreeDaysWithSilentObserver(benchmark::State& bench) {
  HeadlessPc pc;
  engine::ProgressDisplay silent;
  for (auto _ : bench) {
    engine::runEngine(pc.state.constituents, pc.state.harmonics, FirstDay, 3, 60, pc.state.results, &silent);
    benchmark::DoNotOptimize(pc.state.results.tideEvents[1].eventTime);
  }
}
BENCHMARK(ThreeDaysWithSilentObserver)->Unit(benchmark::kMillisecond);

void ThreeDaysWithoutObserver(benchmark::State& bench) {
  HeadlessPc pc;
  for (auto _ : bench) {
    engine::runEngine(pc.state.constituents, pc.state.harmonics, FirstDay, 3, 60, pc.state.results, nullptr);
    benchmark::DoNotOptimize(pc.state.results.tideEvents[1].eventTime);
  }
}
BENCHMARK(ThreeDaysWithoutObserver)->Unit(benchmark::kMillisecond);

}  // namespace
