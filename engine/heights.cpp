#include "engine/heights.h"

#include <array>
#include <cmath>

#include "engine/harmonic_sum.h"
#include "engine/vector_trig.h"

namespace engine {

namespace {
constexpr int SamplesPerDay = 145;  // 00:00 to 24:00 every 10 minutes
}

void computeHeights(int dayPass, const ConstituentTable& constituents, const HarmonicSet& harmonics,
                    const ConstituentTerms& terms, double timeOffsetMinutes, OneBasedTable<double>& heights,
                    ProgressDisplay* progress) {
  const ActiveConstituents active =
      activeConstituents(constituents, harmonics.heightAmplitude, harmonics.heightPhase, terms);
  const double base = 1450.0 * (dayPass - 1);

  // The day is summed constituent by constituent: every sample's sum starts at the mean level
  // and receives its terms in constituent order, as a sample-by-sample sum would, while the
  // cosines of a whole day are taken at once.
  std::array<double, SamplesPerDay> height, angle, cosine;
  height.fill(harmonics.heightMeanLevel);
  for (const ActiveConstituent& c : active) {
    for (int j = 0; j < SamplesPerDay; ++j) angle[j] = termAngle(c, base + 10.0 * j - timeOffsetMinutes);
    cosines(angle.data(), cosine.data(), SamplesPerDay);
    for (int j = 0; j < SamplesPerDay; ++j) height[j] += c.amplitude * cosine[j];
  }

  if (progress) progress->phaseStarted(2);
  for (int j = 0; j < SamplesPerDay; ++j) {
    const double z = base + 10.0 * j;
    heights.at(std::floor(z / 10 + 1)) = height[j];
    if (progress) progress->heightDone(z);
  }
}

}  // namespace engine
