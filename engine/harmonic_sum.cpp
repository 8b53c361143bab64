#include "engine/harmonic_sum.h"

namespace engine {

ActiveConstituents activeConstituents(const ConstituentTable& constituents, const OneBasedTable<double>& amplitude,
                                      const OneBasedTable<double>& phase, const ConstituentTerms& terms) {
  ActiveConstituents active;
  active.reserve(ConstituentCount);
  for (long k = 1; k <= ConstituentCount; ++k) {
    if (!(amplitude[k] > AmplitudeThreshold)) continue;
    const double speed = constituents.speed[k];
    active.push_back({terms.nodalPhase[k] - phase[k] + terms.equilibriumArgument[k], speed,
                      amplitude[k] * terms.nodalFactor[k], speed * amplitude[k] * terms.nodalFactor[k]});
  }
  return active;
}

double harmonicHeight(const ActiveConstituents& active, double meanLevel, double harmonicMinute) {
  double height = meanLevel;
  for (const ActiveConstituent& c : active)
    height += heightTerm(c, harmonicMinute);
  return height;
}

double slopeSum(const ActiveConstituents& active, double harmonicMinute) {
  double slope = 0;
  for (const ActiveConstituent& c : active)
    slope += slopeTerm(c, harmonicMinute);
  return slope;
}

}  // namespace engine
