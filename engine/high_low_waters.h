#pragma once
// Phase 3: high and low waters, found where the slope of the event-set height changes sign.
// The search is one walk forward in time over the whole prediction; each day pass resumes it.
#include "engine/harmonic_sum.h"
#include "engine/progress_display.h"
#include "engine/tide_data.h"

namespace engine {

inline constexpr double SearchStep = 32;  // minutes between coarse samples

struct SearchState {
  double searchTime = 0;   // P, harmonic minutes after 00:00 zone time of day 1
  double nextEvent = 1;    // next free entry of the event list
  double drawCounter = 0;  // only feeds the progress picture
};

// The search state a run starts with.
SearchState startSearch(double timeOffsetMinutes);

// One search from P: the harmonic minute of the next turning point (the first change of sign
// of the slope 32 minutes at a time, narrowed to half a minute).
double findTurningPoint(const ActiveConstituents& eventSet, SearchState& search, ProgressDisplay* progress);

// Appends events (over the event set, eventSet built from eventAmplitude and eventPhase) until
// the first one past this day pass's window.  Returns true when the 36th event has been stored,
// which ends the whole prediction run.
bool detectHighLowWaters(int dayPass, const ActiveConstituents& eventSet, double eventMeanLevel,
                         double timeOffsetMinutes, SearchState& search, OneBasedTable<TideEvent>& tideEvents,
                         ProgressDisplay* progress);

}  // namespace engine
