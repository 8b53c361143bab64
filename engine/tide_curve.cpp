#include "engine/tide_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/floor_mod.h"
#include "engine/vector_trig.h"

namespace engine {

namespace {

constexpr double ExactDegreesToRadians = std::numbers::pi / 180;
// The grid is walked by rotating each term's phasor one step at a time, taken afresh from the
// cosine and sine this often so that rounding cannot build up.
constexpr std::size_t StepsPerReseed = 64;

}  // namespace

TideCurve tideCurve(const ActiveConstituents& active, double meanLevel, bool exactConversion) {
  TideCurve curve;
  curve.meanLevel = meanLevel;
  curve.terms.reserve(active.size());
  for (const ActiveConstituent& c : active) {
    if (exactConversion)
      curve.terms.push_back({c.amplitude, c.speed * ExactDegreesToRadians, floorMod(c.phaseOffset, 360) * ExactDegreesToRadians});
    else
      curve.terms.push_back({c.amplitude, c.speed * DegreesToRadians, c.phaseOffset * DegreesToRadians});
  }
  return curve;
}

CurvePoint curvePoint(const TideCurve& curve, double minute) {
  CurvePoint p{curve.meanLevel, 0, 0};
  for (const CurveTerm& t : curve.terms) {
    const double angle = t.phase + t.speed * minute;
    const double c = std::cos(angle), s = std::sin(angle);
    p.height += t.amplitude * c;
    p.slope -= t.amplitude * t.speed * s;
    p.curvature -= t.amplitude * t.speed * t.speed * c;
  }
  return p;
}

void curveHeights(const TideCurve& curve, double first, double step, std::size_t count, double* heights) {
  std::vector<double> angle(count), cosine(count);
  std::fill(heights, heights + count, curve.meanLevel);
  for (const CurveTerm& t : curve.terms) {
    for (std::size_t k = 0; k < count; ++k) angle[k] = t.phase + t.speed * (first + step * static_cast<double>(k));
    cosines(angle.data(), cosine.data(), count);
    for (std::size_t k = 0; k < count; ++k) heights[k] += t.amplitude * cosine[k];
  }
}

void curveDerivatives(const TideCurve& curve, double first, double step, std::size_t count, double* slope,
                      double* curvature) {
  std::fill(slope, slope + count, 0.0);
  std::fill(curvature, curvature + count, 0.0);
  for (const CurveTerm& t : curve.terms) {
    const double slopeWeight = t.amplitude * t.speed, curvatureWeight = slopeWeight * t.speed;
    const double turnCos = std::cos(t.speed * step), turnSin = std::sin(t.speed * step);
    for (std::size_t k0 = 0; k0 < count; k0 += StepsPerReseed) {
      const double angle = t.phase + t.speed * (first + step * static_cast<double>(k0));
      double c = std::cos(angle), s = std::sin(angle);
      const std::size_t k1 = std::min(count, k0 + StepsPerReseed);
      for (std::size_t k = k0; k < k1; ++k) {
        slope[k] -= slopeWeight * s;
        curvature[k] -= curvatureWeight * c;
        const double nextC = c * turnCos - s * turnSin;
        s = s * turnCos + c * turnSin;
        c = nextC;
      }
    }
  }
}

}  // namespace engine
