#include "display/graph_keys.h"

#include <cmath>

#include "display/tide_graph.h"
#include "engine/sample_layout.h"

namespace display {

namespace {

namespace key = platform::keycode;

void armGraphKeys(platform::Console& console, shell::SessionState& state) {
  for (int code : {key::F6, key::F7, key::Left, key::Right}) console.trapKey(code, true);
  console.trapKey(key::Up, false);
  console.trapKey(key::Down, false);
  state.pendingKey = 0;
  state.quitRequested = 0;
}

void setCursor(shell::SessionState& state, double sample) {
  shell::GraphState& g = state.graph;
  g.cursorSample = sample;
  g.cursorMinutes = (sample - 1) * engine::SampleMinutes;
  // 24:00 of a day reads as 0000 of the next.
  constexpr int day = engine::SamplesPerDay;
  g.cursorDay = 1 + (sample > day) + (sample > 2 * day) + (sample > 3 * day);
  g.cursorHeight = state.results.heights.at(sample) * state.options.unitFactor;
}

}  // namespace

void shiftWindowEarlier(shell::SessionState& state) {
  shell::GraphState& g = state.graph;
  if (!(g.windowOffset > 0.0000001)) return;
  g.windowStart -= 36;
  g.windowOffset -= 6 * g.pixelsPerHour;
  setCursor(state, g.windowStart);
}

void shiftWindowLater(shell::SessionState& state) {
  shell::GraphState& g = state.graph;
  if (!(g.windowStart + 36 + 6 * g.windowHours <= g.sampleCount)) return;
  g.windowStart += 36;
  g.windowOffset += 6 * g.pixelsPerHour;
  setCursor(state, g.windowStart);
}

void moveCursorBack(platform::Console& console, shell::SessionState& state) {
  double sample = state.graph.cursorSample - 1;
  if (sample < 1) sample = state.graph.sampleCount;
  setCursor(state, sample);
  drawCursorReadout(console, state);
}

void moveCursorForward(platform::Console& console, shell::SessionState& state) {
  double sample = state.graph.cursorSample + 1;
  if (sample > state.graph.sampleCount) sample = 1;
  setCursor(state, sample);
  drawCursorReadout(console, state);
}

GraphKeyResult runGraphKeys(shell::Machine& machine, shell::SessionState& state) {
  platform::Console& console = machine.console;
  armGraphKeys(console, state);
  for (;;) {
    const std::string k = console.readKey();
    // D is tested before the trapped keys; otherwise a trapped key wins over a character
    // read in the same pass, and that character is lost.
    if (k == "D" || k == "d") {
      state.daylightMode = 3 - state.daylightMode;
      return GraphKeyResult::Redraw;
    }
    if (state.pendingKey == key::F6) {
      shiftWindowEarlier(state);
      return GraphKeyResult::Redraw;
    }
    if (state.pendingKey == key::F7) {
      shiftWindowLater(state);
      return GraphKeyResult::Redraw;
    }
    if (state.pendingKey == key::Left || state.pendingKey == key::Right) {
      if (state.pendingKey == key::Left)
        moveCursorBack(console, state);
      else
        moveCursorForward(console, state);
      state.pendingKey = 0;
      continue;
    }
    if (k == "Q" || k == "q") {
      state.quitRequested = 1;
      return GraphKeyResult::Leave;
    }
    if (k.empty()) {
      console.idle();
      continue;
    }
    if (k == "\r") return GraphKeyResult::Leave;
    // Any other key, extended codes included, is ignored.
  }
}

}  // namespace display
