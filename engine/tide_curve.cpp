#include "engine/tide_curve.h"

#include <algorithm>
#include <array>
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
  const std::size_t n = curve.terms.size();
  std::array<double, ConstituentCount> angle, cosine, sine;
  for (std::size_t i = 0; i < n; ++i) angle[i] = curve.terms[i].phase + curve.terms[i].speed * minute;
  cosines(angle.data(), cosine.data(), n);
  sines(angle.data(), sine.data(), n);
  CurvePoint p{curve.meanLevel, 0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    const CurveTerm& t = curve.terms[i];
    p.height += t.amplitude * cosine[i];
    p.slope -= t.amplitude * t.speed * sine[i];
    p.curvature -= t.amplitude * t.speed * t.speed * cosine[i];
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
  // Each term's phasor is turned one step at a time, the terms side by side so that their
  // turns run in parallel; the sums are kept in four parts for the same reason.
  constexpr std::size_t Parts = 4;
  const std::size_t n = curve.terms.size();
  std::vector<double> slopeWeight(n), curvatureWeight(n), turnCos(n), turnSin(n), c(n), s(n);
  for (std::size_t j = 0; j < n; ++j) {
    const CurveTerm& t = curve.terms[j];
    slopeWeight[j] = -t.amplitude * t.speed;
    curvatureWeight[j] = -t.amplitude * t.speed * t.speed;
    turnCos[j] = std::cos(t.speed * step);
    turnSin[j] = std::sin(t.speed * step);
  }
  for (std::size_t k = 0; k < count; ++k) {
    if (k % StepsPerReseed == 0) {
      for (std::size_t j = 0; j < n; ++j) {
        const double angle = curve.terms[j].phase + curve.terms[j].speed * (first + step * static_cast<double>(k));
        c[j] = std::cos(angle);
        s[j] = std::sin(angle);
      }
    }
    std::array<double, Parts> slopePart{}, curvaturePart{};
    for (std::size_t j = 0; j < n; ++j) {
      slopePart[j % Parts] += slopeWeight[j] * s[j];
      curvaturePart[j % Parts] += curvatureWeight[j] * c[j];
      const double nextC = c[j] * turnCos[j] - s[j] * turnSin[j];
      s[j] = s[j] * turnCos[j] + c[j] * turnSin[j];
      c[j] = nextC;
    }
    slope[k] = (slopePart[0] + slopePart[1]) + (slopePart[2] + slopePart[3]);
    curvature[k] = (curvaturePart[0] + curvaturePart[1]) + (curvaturePart[2] + curvaturePart[3]);
  }
}

}  // namespace engine
