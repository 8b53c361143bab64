#pragma once
// Whether a port's constants describe a tide at all.
#include "engine/tide_data.h"

namespace engine {

// A set whose height or event constants are all zero or missing (none above the threshold)
// gives a flat line at the mean level and no high or low water: it cannot be predicted.
inline bool hasTide(const HarmonicSet& harmonics) {
  const auto anyAbove = [](const OneBasedTable<double>& amplitude) {
    for (long k = 1; k <= ConstituentCount; ++k)
      if (amplitude[k] > AmplitudeThreshold) return true;
    return false;
  };
  return anyAbove(harmonics.heightAmplitude) && anyAbove(harmonics.eventAmplitude);
}

}  // namespace engine
