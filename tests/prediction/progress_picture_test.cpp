// The whole progress screen after three days, pixel for pixel, on ports whose fans stay on the
// screen and on one whose fan lines reach far beyond it.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/constituent_codes.h"
#include "engine/run_engine.h"
#include "prediction/progress_picture.h"
#include "prediction/progress_screen.h"
#include "support/fixture_port.h"
#include "support/screen_harness.h"

namespace {

using testing_support::ScreenHarness;

struct Tide {
  const char* doodson;
  const char* nodal;
  double amplitude, phase;
};

void setTide(shell::SessionState& state, int k, const Tide& t, double scale) {
  state.constituents.doodsonCode[k] = t.doodson;
  state.constituents.nodalCode[k] = t.nodal;
  state.constituents.speed[k] = engine::speedFromDoodsonCode(t.doodson);
  state.harmonics.heightAmplitude[k] = state.harmonics.eventAmplitude[k] = t.amplitude * scale;
  state.harmonics.heightPhase[k] = state.harmonics.eventPhase[k] = t.phase + k;
}

// The main semidiurnal tides, and small copies of them in every other place.
void semidiurnalPort(shell::SessionState& state) {
  const Tide tides[] = {{"BZZZZZZ", "ZZZZZAZZ", 1.6, 150}, {"BBXZZZZ", "ZZZZZZZZ", 0.55, 195},
                        {"BYZAZZZ", "ZZZZZAZZ", 0.3, 130}, {"AAZZZZA", "ZZAZZZZZ", 0.1, 20},
                        {"AYZZZZY", "ZAZZZZZZ", 0.1, 330}, {"DZZZZZZ", "ZZZZZBZZ", 0.12, 40}};
  for (int k = 1; k <= engine::ConstituentCount; ++k) setTide(state, k, tides[(k - 1) % 6], k <= 6 ? 1 : 0.01);
  state.harmonics.heightMeanLevel = state.harmonics.eventMeanLevel = 3.1;
}

// A diurnal port with a handful of constituents.
void diurnalPort(shell::SessionState& state) {
  const Tide tides[] = {{"AAZZZZA", "ZZAZZZZZ", 0.6, 80}, {"AYZZZZY", "ZAZZZZZZ", 0.45, 120},
                        {"BZZZZZZ", "ZZZZZAZZ", 0.1, 10}};
  for (int k = 0; k < 3; ++k) setTide(state, 20 + k, tides[k], 1);
  state.harmonics.heightMeanLevel = state.harmonics.eventMeanLevel = 0.9;
}

// The semi-annual tide outweighs the rest: the last search for a turning point runs for two
// months and its fan lines reach far beyond the screen.
void semiAnnualPort(shell::SessionState& state) {
  setTide(state, 6, {"ZZBZZZZ", "ZZZZZZZZ", 1.5, -220}, 1);
  setTide(state, 52, {"BZZZZZZ", "ZZZZZAZZ", 0.002, 150}, 1);
  state.harmonics.heightMeanLevel = state.harmonics.eventMeanLevel = 2;
}

std::uint64_t digest(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

TEST(ProgressPicture, WholeScreenAfterThreeDays) {
  const struct {
    const char* name;
    void (*port)(shell::SessionState&);
    double timeOffsetMinutes;
    std::uint64_t screen;
  } cases[] = {
      {"semidiurnal", semidiurnalPort, 0, 0x0bb9e472d2b457f4},
      {"diurnal, daylight saving", diurnalPort, 60, 0x68fc30d137936d42},
      {"semi-annual", semiAnnualPort, 0, 0x8cad38e86af9e55e},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    testing_support::chooseFixturePort(h.state);
    h.state.options.predictionDate = {15, 6, 2026};
    c.port(h.state);
    prediction::ProgressPicture picture(h.console());
    prediction::drawProgressScreen(h.console(), h.state, picture);
    engine::runEngine(h.state.constituents, h.state.harmonics, engine::computeDayNumber(15, 6, 2026), 3, c.timeOffsetMinutes, h.state.results,
                      &picture);
    EXPECT_EQ(digest(h.console().pixels()), c.screen) << std::hex << digest(h.console().pixels());
  }
}

}  // namespace
