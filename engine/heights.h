#pragma once
// Phase 2: the height of the tide every 10 minutes of one predicted day.
#include "engine/progress_display.h"
#include "engine/tide_data.h"

namespace engine {

// Fills heights 145 x (dayPass - 1) + 1 .. 145 x dayPass, clock minutes 1450 x (dayPass - 1)
// onward in steps of 10.  Daylight saving shifts the clock only: clock minute Z is harmonic
// minute Z - timeOffsetMinutes.
void computeHeights(int dayPass, const ConstituentTable& constituents, const HarmonicSet& harmonics,
                    const ConstituentTerms& terms, double timeOffsetMinutes, OneBasedTable<double>& heights,
                    ProgressDisplay* progress);

}  // namespace engine
