#pragma once
// The engine's day passes: phase 1, 2 and 3 once per predicted day.
#include "engine/progress_display.h"
#include "engine/tide_data.h"

namespace engine {

// Runs 1, 2 or 3 day passes (dayCount 2 or 3, else 1) for the first predicted day dayNumber,
// with the daylight-saving minutes in force.  Re-creates the event list and writes the phase
// results, heights and events into results; heights of days not computed keep their values.
// Returns true when the run ended early because the event list filled.
bool runEngine(const ConstituentTable& constituents, const HarmonicSet& harmonics, double dayNumber,
               double dayCount, double timeOffsetMinutes, PredictionResults& results, ProgressDisplay* progress);

}  // namespace engine
