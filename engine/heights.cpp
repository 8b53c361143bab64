#include "engine/heights.h"

#include <array>
#include <cmath>

#include "engine/harmonic_sum.h"
#include "engine/sample_layout.h"
#include "engine/vector_trig.h"

namespace engine {

void computeHeights(int dayPass, const ConstituentTable& constituents, const HarmonicSet& harmonics,
                    const ConstituentTerms& terms, double timeOffsetMinutes, OneBasedTable<double>& heights,
                    ProgressDisplay* progress) {
  const ActiveConstituents active =
      activeConstituents(constituents, harmonics.heightAmplitude, harmonics.heightPhase, terms);
  const double base = static_cast<double>(DayPassMinutes) * (dayPass - 1);

  // The day is summed constituent by constituent: every sample's sum starts at the mean level
  // and receives its terms in constituent order, as a sample-by-sample sum would, while the
  // cosines of a whole day are taken at once.
  constexpr double step = SampleMinutes;
  std::array<double, SamplesPerDayPass> height, angle, cosine;
  height.fill(harmonics.heightMeanLevel);
  for (const ActiveConstituent& c : active) {
    for (int j = 0; j < SamplesPerDayPass; ++j) angle[j] = termAngle(c, base + step * j - timeOffsetMinutes);
    cosines(angle.data(), cosine.data(), SamplesPerDayPass);
    for (int j = 0; j < SamplesPerDayPass; ++j) height[j] += c.amplitude * cosine[j];
  }

  if (progress) progress->phaseStarted(2);
  for (int j = 0; j < SamplesPerDayPass; ++j) {
    const double z = base + step * j;
    heights.at(std::floor(z / step + 1)) = height[j];
    if (progress) progress->heightDone(z);
  }
}

}  // namespace engine
