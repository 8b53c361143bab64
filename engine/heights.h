#pragma once
// Phase 2: the height of the tide every 10 minutes of one predicted day.
#include "engine/progress_display.h"
#include "engine/tide_data.h"

namespace engine {

// Fills the 145 samples of this day pass (engine/sample_layout.h).  Daylight saving shifts the
// clock only: clock minute Z is harmonic minute Z - timeOffsetMinutes.
void computeHeights(int dayPass, const ConstituentTable& constituents, const HarmonicSet& harmonics,
                    const ConstituentTerms& terms, double timeOffsetMinutes, OneBasedTable<double>& heights,
                    ProgressDisplay* progress);

}  // namespace engine
