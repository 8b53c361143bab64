#pragma once
// The curve method of the engine options: exact conversion, nodal corrections per year, full
// nodal formulas as the options ask, and every turning point of the curve.
#include "engine/period_prediction.h"

namespace engine {

PeriodPrediction predictPrecisePeriod(const ConstituentTable& constituents, const HarmonicSet& harmonics,
                                      const PeriodRequest& request, const EngineOptions& options);

}  // namespace engine
