// The grid sums of a tide curve (phasors turned step by step, taken afresh from the exact angle
// now and then) against the term-by-term sum of cosines, over decades on real ports.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bundled_ports.h"
#include "engine/calendar.h"
#include "engine/harmonic_sum.h"
#include "engine/harmonic_terms.h"
#include "engine/tide_curve.h"

namespace {

using namespace engine;

// A port's height curve as the precise method builds it, V0 of 1 January 2026.
TideCurve curveOfPort(int index) {
  const forecast_test::Port port = forecast_test::bundledPort(index);
  PredictionResults results;
  processHarmonicConstants(1, forecast_test::bundledConstituents(), port.harmonics, computeDayNumber(1, 1, 2026),
                           results, nullptr);
  return tideCurve(activeConstituents(forecast_test::bundledConstituents(), port.harmonics.heightAmplitude,
                                      port.harmonics.heightPhase, results.terms),
                   port.harmonics.heightMeanLevel, true);
}

double angleAt(const CurveTerm& t, double minute) { return t.phase + t.speed * minute; }

TEST(TideCurve, GridSumsEqualTheTermByTermSumOverDecades) {
  // Ten years at an odd step (a count that is no multiple of the lanes), from far out so
  // that the angles are large, on ports of several kinds of tide.
  constexpr double Step = 7;
  constexpr double First = 1.0e6;
  constexpr std::size_t Count = 10 * 365 * 1440 / 7 + 3;
  int tested = 0;
  for (const char* name : {"San Francisco (Golden Gate)", "Brest", "Southampton", "Anchorage"}) {
    const int index = forecast_test::bundledPortNamed(name);
    if (index == 0) continue;  // not in this data set
    SCOPED_TRACE(name);
    ++tested;
    const TideCurve curve = curveOfPort(index);
    ASSERT_GT(curve.terms.size(), 10u);
    std::vector<double> heights(Count), slope(Count), curvature(Count);
    curveHeights(curve, First, Step, Count, heights.data());
    curveDerivatives(curve, First, Step, Count, slope.data(), curvature.data());
    double worstHeight = 0, worstSlope = 0, worstCurvature = 0;
    for (std::size_t k = 0; k < Count; k += 13) {  // every 13th sample: all phases of the blocks
      const double minute = First + Step * static_cast<double>(k);
      double h = curve.meanLevel, s = 0, c = 0;
      for (const CurveTerm& t : curve.terms) {
        h += t.amplitude * std::cos(angleAt(t, minute));
        s -= t.amplitude * t.speed * std::sin(angleAt(t, minute));
        c -= t.amplitude * t.speed * t.speed * std::cos(angleAt(t, minute));
      }
      worstHeight = std::max(worstHeight, std::fabs(heights[k] - h));
      worstSlope = std::max(worstSlope, std::fabs(slope[k] - s));
      worstCurvature = std::max(worstCurvature, std::fabs(curvature[k] - c));
    }
    EXPECT_LT(worstHeight, 1e-9);          // metres
    EXPECT_LT(worstSlope, 1e-9 / 60);      // metres per minute
    EXPECT_LT(worstCurvature, 1e-9 / 3600);  // metres per minute^2
  }
  EXPECT_GE(tested, 3);
}

TEST(TideCurve, ShortGridsAndAPointAgree) {
  const TideCurve curve = curveOfPort(1);
  for (std::size_t count : {1u, 2u, 3u, 5u, 127u, 128u, 129u}) {
    SCOPED_TRACE(count);
    std::vector<double> heights(count), slope(count), curvature(count);
    curveHeights(curve, 5000, 10, count, heights.data());
    curveDerivatives(curve, 5000, 10, count, slope.data(), curvature.data());
    for (std::size_t k = 0; k < count; ++k) {
      const CurvePoint p = curvePoint(curve, 5000 + 10.0 * static_cast<double>(k));
      EXPECT_NEAR(heights[k], p.height, 1e-12);
      EXPECT_NEAR(slope[k], p.slope, 1e-14);
      EXPECT_NEAR(curvature[k], p.curvature, 1e-16);
    }
  }
}

}  // namespace

// The expansion at a minute gives the height, slope and curvature near it from one cosine and
// sine of each term: within its error bound of the curve itself, and that bound small enough
// to refine a turning point with (a billionth of the slope's scale at a quarter of a minute).
TEST(TideCurve, AnExpansionAgreesWithTheCurveWithinItsBound) {
  int tested = 0;
  for (const char* name : {"San Francisco (Golden Gate)", "Southampton", "Anchorage"}) {
    const int index = forecast_test::bundledPortNamed(name);
    if (index == 0) continue;  // not in this data set
    SCOPED_TRACE(name);
    ++tested;
    const TideCurve curve = curveOfPort(index);
    for (double minute : {0.0, 3001.7, 2.5e5}) {
      const CurveExpansion e = curveExpansion(curve, minute);
      EXPECT_LT(e.slopeError(0.25), 1e-9 * e.slopeSize);
      for (double offset : {0.0, 0.01, -0.25, 0.25, -1.0, 2.0, 30.0}) {
        SCOPED_TRACE(offset);
        const CurvePoint p = curvePoint(curve, minute + offset);
        EXPECT_LE(std::fabs(e.slope(offset) - p.slope), e.slopeError(offset));
        if (std::fabs(offset) <= 1) {
          EXPECT_NEAR(e.height(offset), p.height, 1e-12);
          EXPECT_NEAR(e.curvature(offset), p.curvature, 1e-12);
        }
      }
    }
  }
  EXPECT_GE(tested, 2);
}
