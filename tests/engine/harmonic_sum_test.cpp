#include "engine/harmonic_sum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/harmonic_terms.h"
#include "engine/heights.h"
#include "engine_fixtures.h"

namespace engine {
namespace {

// A busy port: every third constituent below the threshold, the rest with assorted speeds,
// amplitudes and phases, and the nodal terms of a real date.
struct BusyPort {
  ConstituentTable table = plainConstituentTable();
  HarmonicSet harmonics;
  PredictionResults results;
  BusyPort() {
    const char* codes[] = {"BZZZZZZ", "BBXZZZZ", "AAZZZZA", "AYZZZZY", "DZZZZZZ", "BYZAZZZ", "ZBZZZZZ"};
    const char* nodal[] = {"ZZZZZAZZ", "ZZZZZZZZ", "ZZAZZZZZ", "ZAZZZZZZ", "ZZZZZBZZ", "ZZZZZAZZ", "ZZZZZZZZ"};
    for (long k = 1; k <= ConstituentCount; ++k) {
      table.doodsonCode[k] = codes[k % 7];
      table.nodalCode[k] = nodal[k % 7];
      table.speed[k] = 0.01 + 0.013 * k;
      harmonics.heightAmplitude[k] = k % 3 == 0 ? 0.00001 : 0.5 / k;
      harmonics.heightPhase[k] = std::fmod(k * 47.3, 360);
      harmonics.eventAmplitude[k] = k % 3 == 1 ? 0 : 0.4 / k;
      harmonics.eventPhase[k] = std::fmod(k * 31.1, 360);
    }
    harmonics.heightMeanLevel = 2.1;
    harmonics.eventMeanLevel = 2.2;
    processHarmonicConstants(1, table, harmonics, 740000, results, nullptr);
  }
};

// The sums written out from the tables, term by term in constituent order.
double literalHeight(const BusyPort& p, const OneBasedTable<double>& amp, const OneBasedTable<double>& phase,
                     double meanLevel, double t) {
  const ConstituentTerms& c = p.results.terms;
  double h = meanLevel;
  for (long k = 1; k <= ConstituentCount; ++k)
    if (amp[k] > AmplitudeThreshold)
      h += amp[k] * c.nodalFactor[k] *
           std::cos((c.nodalPhase[k] - phase[k] + c.equilibriumArgument[k] + t * p.table.speed[k]) * DegreesToRadians);
  return h;
}

double literalSlope(const BusyPort& p, double t) {
  const ConstituentTerms& c = p.results.terms;
  const HarmonicSet& h = p.harmonics;
  double s = 0;
  for (long k = 1; k <= ConstituentCount; ++k)
    if (h.eventAmplitude[k] > AmplitudeThreshold)
      s += p.table.speed[k] * h.eventAmplitude[k] * c.nodalFactor[k] *
           std::sin((c.nodalPhase[k] - h.eventPhase[k] + c.equilibriumArgument[k] + p.table.speed[k] * t) *
                    DegreesToRadians);
  return s;
}

// Folding the constant parts of the terms, evaluating them day by day and taking the cosines and
// sines many at a time must give the sums as written out term by term.  The vector cosines may
// differ from the scalar ones by a few units in the last place: with terms of at most a few
// metres (or metres x degrees per minute for the slope) and under 250 of them, 1e-12 bounds the
// difference with a wide margin while any real fault (a wrong term, order or angle) is far larger.
constexpr double SumTolerance = 1e-12;

TEST(HarmonicSums, SameSumsAsWrittenOut) {
  const BusyPort port;
  OneBasedTable<double> heights{HeightSampleCount, 0.0};
  for (int dayPass = 1; dayPass <= 3; ++dayPass)
    computeHeights(dayPass, port.table, port.harmonics, port.results.terms, 60, heights, nullptr);
  for (long k = 1; k <= HeightSampleCount; ++k) {
    const double clockMinute = (k - 1) * 10.0;
    ASSERT_NEAR(heights[k],
                literalHeight(port, port.harmonics.heightAmplitude, port.harmonics.heightPhase,
                              port.harmonics.heightMeanLevel, clockMinute - 60),
                SumTolerance)
        << k;
  }

  const ActiveConstituents events = activeConstituents(port.table, port.harmonics.eventAmplitude,
                                                       port.harmonics.eventPhase, port.results.terms);
  EXPECT_EQ(events.size(), 166u);
  for (double t : {-60.0, 0.0, 359.5, 1234.5, 4400.0}) {
    ASSERT_NEAR(slopeSum(events, t), literalSlope(port, t), SumTolerance) << t;
    ASSERT_NEAR(harmonicHeight(events, port.harmonics.eventMeanLevel, t),
                literalHeight(port, port.harmonics.eventAmplitude, port.harmonics.eventPhase,
                              port.harmonics.eventMeanLevel, t),
                SumTolerance)
        << t;
  }
}

}  // namespace
}  // namespace engine
