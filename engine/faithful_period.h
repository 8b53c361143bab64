#pragma once
// The screens' engine over any period: runs of three days one after another, each with its
// phase 1 at its own first day as a screen run has, the high and low water search carried from
// run to run and no limit on the number of events.
#include "engine/period_prediction.h"

namespace engine {

inline constexpr int FaithfulRunDays = 3;  // the screens' longest run

PeriodPrediction predictFaithfulPeriod(const ConstituentTable& constituents, const HarmonicSet& harmonics,
                                       const PeriodRequest& request);

}  // namespace engine
