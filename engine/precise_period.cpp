#include "engine/precise_period.h"

#include <stdexcept>

namespace engine {

PeriodPrediction predictPrecisePeriod(const ConstituentTable&, const HarmonicSet&, const PeriodRequest&,
                                      const EngineOptions&) {
  throw std::logic_error("the precise method is not built yet");
}

}  // namespace engine
