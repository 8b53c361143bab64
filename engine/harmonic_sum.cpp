#include "engine/harmonic_sum.h"

#include <array>

#include "engine/vector_trig.h"

namespace engine {

ActiveConstituents activeConstituents(const ConstituentTable& constituents, const OneBasedTable<double>& amplitude,
                                      const OneBasedTable<double>& phase, const ConstituentTerms& terms,
                                      const OneBasedTable<double>& equilibriumArgument) {
  ActiveConstituents active;
  active.reserve(ConstituentCount);
  for (long k = 1; k <= ConstituentCount; ++k) {
    if (!(amplitude[k] > AmplitudeThreshold)) continue;
    const double speed = constituents.speed[k];
    active.push_back({terms.nodalPhase[k] - phase[k] + equilibriumArgument[k], speed,
                      amplitude[k] * terms.nodalFactor[k], speed * amplitude[k] * terms.nodalFactor[k]});
  }
  return active;
}

ActiveConstituents activeConstituents(const ConstituentTable& constituents, const OneBasedTable<double>& amplitude,
                                      const OneBasedTable<double>& phase, const ConstituentTerms& terms) {
  return activeConstituents(constituents, amplitude, phase, terms, terms.equilibriumArgument);
}

double harmonicHeight(const ActiveConstituents& active, double meanLevel, double harmonicMinute) {
  std::array<double, ConstituentCount> angle, value;
  const std::size_t n = active.size();
  for (std::size_t i = 0; i < n; ++i) angle[i] = termAngle(active[i], harmonicMinute);
  cosines(angle.data(), value.data(), n);
  double height = meanLevel;
  for (std::size_t i = 0; i < n; ++i) height += active[i].amplitude * value[i];
  return height;
}

double heightAtMinute(const ConstituentTable& constituents, const HarmonicSet& harmonics,
                      const ConstituentTerms& terms, const OneBasedTable<double>& equilibriumArgument,
                      double harmonicMinute) {
  const ActiveConstituents active =
      activeConstituents(constituents, harmonics.heightAmplitude, harmonics.heightPhase, terms, equilibriumArgument);
  return harmonicHeight(active, harmonics.heightMeanLevel, harmonicMinute);
}

double slopeSum(const ActiveConstituents& active, double harmonicMinute) {
  std::array<double, ConstituentCount> angle, value;
  const std::size_t n = active.size();
  for (std::size_t i = 0; i < n; ++i) angle[i] = termAngle(active[i], harmonicMinute);
  sines(angle.data(), value.data(), n);
  double slope = 0;
  for (std::size_t i = 0; i < n; ++i) slope += active[i].slopeWeight * value[i];
  return slope;
}

}  // namespace engine
