#include "engine/period_prediction.h"

#include <cmath>
#include <stdexcept>

#include "engine/faithful_period.h"
#include "engine/precise_period.h"

namespace engine {

PeriodPrediction predictPeriod(const ConstituentTable& constituents, const HarmonicSet& harmonics,
                               const PeriodRequest& request, const EngineOptions& options) {
  if (!std::isfinite(request.startMinute) || !std::isfinite(request.endMinute) ||
      !(request.endMinute > request.startMinute))
    throw std::invalid_argument("the period is empty");
  if (request.endMinute - request.startMinute > MaxPeriodDays * 1440.0 + 1440)
    throw std::invalid_argument("the period is longer than " + std::to_string(MaxPeriodDays) + " days");
  if (request.wantHeights && !(request.stepMinutes > 0))
    throw std::invalid_argument("the height step must be positive");
  if (options.isFaithful()) return predictFaithfulPeriod(constituents, harmonics, request);
  return predictPrecisePeriod(constituents, harmonics, request, options);
}

}  // namespace engine
