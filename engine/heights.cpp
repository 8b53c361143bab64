#include "engine/heights.h"

#include <cmath>

#include "engine/harmonic_sum.h"

namespace engine {

void computeHeights(int dayPass, const ConstituentTable& constituents, const HarmonicSet& harmonics,
                    const ConstituentTerms& terms, double timeOffsetMinutes, OneBasedTable<double>& heights,
                    ProgressDisplay* progress) {
  const ActiveConstituents active =
      activeConstituents(constituents, harmonics.heightAmplitude, harmonics.heightPhase, terms);
  const double base = 1450.0 * (dayPass - 1);
  if (progress) progress->phaseStarted(2);
  for (double z = base; z <= base + 1440; z += 10) {
    heights.at(std::floor(z / 10 + 1)) = harmonicHeight(active, harmonics.heightMeanLevel, z - timeOffsetMinutes);
    if (progress) progress->heightDone(z);
  }
}

}  // namespace engine
