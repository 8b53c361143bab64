#pragma once
// The height at an individual time, summed afresh over the constituents for the exact minute.
#include "shell/session_state.h"

namespace heights {

// An individual time left at day 1, 0000 is not in use.
bool individualTimeInUse(const shell::IndividualTime& t);
bool anyIndividualTimeInUse(const shell::HeightReportParams& params);

// The height in metres at day 1..3 and clock time hh x 100 + mm (daylight saving included),
// from the harmonic terms of the stored prediction.
double individualHeight(const shell::SessionState& state, const shell::IndividualTime& t);

}  // namespace heights
