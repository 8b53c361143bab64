#pragma once
// Phase 3: high and low waters, found where the slope of the event-set height changes sign.
// The search is one walk forward in time over the whole prediction; each day pass resumes it.
//
// What the walk can miss.  It samples the slope every 32 minutes, stops at the first pair of
// samples of opposite sign (or a slope of exactly 0) and halves its way to within half a minute
// of the turning point; the next search starts 32 minutes after the event.  Opposite signs mean
// an odd number of turning points between the two samples, so:
// - a turning point more than 32.5 minutes from the turning points on either side of it is
//   always found;
// - a high and a low (or a low and a high) that fall between the same two samples, which needs
//   them to be less than 32 minutes apart, are both missed; of three, one is found;
// - a turning point less than 32 minutes (32.5 counting the refinement) after one just found is
//   missed, and the list then shows two highs or two lows in a row.
// Only a tide with strong shallow-water constituents (a double high or low water) turns that
// quickly.  A slope of exactly 0 at a sample counts as a turning point even where its sign does
// not change.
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
