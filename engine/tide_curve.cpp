#include "engine/tide_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/floor_mod.h"
#include "engine/vector_trig.h"

namespace engine {

namespace {

constexpr double ExactDegreesToRadians = std::numbers::pi / 180;

// A grid is walked by turning each term's phasor (cosine, sine) one step at a time: a complex
// multiply in place of a cosine.  Lanes consecutive samples are turned side by side, each by
// Lanes steps, so that the turns are independent and run in vector registers; every
// StepsPerAnchor samples the phasors are taken afresh from the exact angle, so that rounding
// cannot build up (it stays near 1e-15 of the amplitude).
constexpr std::size_t Lanes = 4;
constexpr std::size_t StepsPerAnchor = 128;  // a multiple of Lanes
static_assert(StepsPerAnchor % Lanes == 0);

// Lanes doubles worked on together (GCC's vector extension: two SSE2 registers on baseline
// x86-64, one AVX register in the grid sums' AVX2 versions).
typedef double LaneVector __attribute__((vector_size(Lanes * sizeof(double))));

// sum[0 .. Lanes - 1] += v, sum unaligned.
void addTo(double* sum, const LaneVector& v) {
  LaneVector s;
  std::memcpy(&s, sum, sizeof s);
  s += v;
  std::memcpy(sum, &s, sizeof s);
}

struct Phasor {
  double c = 1, s = 0;
  Phasor turned(const Phasor& by) const { return {c * by.c - s * by.s, s * by.c + c * by.s}; }
};

Phasor phasorAt(double angle) { return {std::cos(angle), std::sin(angle)}; }

// Adds cosWeight x cos(angle_k) to cosSum[k] and, when WithSine, sinWeight x sin(angle_k) to
// sinSum[k], where angle_k is the term's angle at first + step x k, k = 0 .. count - 1.
template <bool WithSine>
[[gnu::always_inline]] inline void addTerm(const CurveTerm& t, double first, double step, std::size_t count, double cosWeight, double* cosSum,
             double sinWeight, double* sinSum) {
  auto angleAt = [&](std::size_t k) { return t.phase + t.speed * (first + step * static_cast<double>(k)); };
  std::array<Phasor, Lanes> laneOffset;  // the turns from a block's first sample to each lane's
  for (std::size_t l = 0; l < Lanes; ++l) laneOffset[l] = phasorAt(t.speed * step * static_cast<double>(l));
  const Phasor turn = phasorAt(t.speed * step * static_cast<double>(Lanes));
  const LaneVector turnC = LaneVector{} + turn.c, turnS = LaneVector{} + turn.s;
  for (std::size_t block = 0; block < count; block += StepsPerAnchor) {
    const std::size_t n = std::min(StepsPerAnchor, count - block);
    const Phasor anchor = phasorAt(angleAt(block));
    LaneVector c, s;
    for (std::size_t l = 0; l < Lanes; ++l) {
      const Phasor p = anchor.turned(laneOffset[l]);
      c[l] = p.c;
      s[l] = p.s;
    }
    double* cosOut = cosSum + block;
    double* sinOut = WithSine ? sinSum + block : nullptr;
    std::size_t k = 0;
    for (; k + Lanes <= n; k += Lanes) {
      addTo(cosOut + k, cosWeight * c);
      if constexpr (WithSine) addTo(sinOut + k, sinWeight * s);
      const LaneVector nextC = c * turnC - s * turnS;
      s = s * turnC + c * turnS;
      c = nextC;
    }
    for (std::size_t l = 0; k < n; ++k, ++l) {
      cosOut[k] += cosWeight * c[l];
      if constexpr (WithSine) sinOut[k] += sinWeight * s[l];
    }
  }
}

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

// The grid sums are the bulk of a long prediction: where the processor has AVX2 they run in
// a version made for it (chosen when the program loads).  Without FMA: the same operations in
// the same order, so the same results on every processor.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KORVANEL_GRID_SUM [[gnu::target_clones("avx2", "default")]]
#else
#define KORVANEL_GRID_SUM
#endif

KORVANEL_GRID_SUM void curveHeights(const TideCurve& curve, double first, double step, std::size_t count, double* heights) {
  std::fill(heights, heights + count, curve.meanLevel);
  for (const CurveTerm& t : curve.terms) addTerm<false>(t, first, step, count, t.amplitude, heights, 0, nullptr);
}

KORVANEL_GRID_SUM void curveDerivatives(const TideCurve& curve, double first, double step, std::size_t count, double* slope,
                      double* curvature) {
  std::fill(slope, slope + count, 0.0);
  std::fill(curvature, curvature + count, 0.0);
  for (const CurveTerm& t : curve.terms)
    addTerm<true>(t, first, step, count, -t.amplitude * t.speed * t.speed, curvature, -t.amplitude * t.speed, slope);
}

}  // namespace engine
