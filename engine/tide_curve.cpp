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
// cannot build up (over 512 samples it stays near 1e-15 of the amplitude, far below what the
// angles' own rounding gives; an anchor's cosine and sine cost as much as ~100 turns).
constexpr std::size_t Lanes = 4;
constexpr std::size_t StepsPerAnchor = 512;  // a multiple of Lanes
static_assert(StepsPerAnchor % Lanes == 0);

// Lanes doubles worked on together (GCC's vector extension: two SSE2 registers on baseline
// x86-64, one AVX register in the grid sums' AVX2 versions).
typedef double LaneVector __attribute__((vector_size(Lanes * sizeof(double))));

struct Phasor {
  double c = 1, s = 0;
};

Phasor phasorAt(double angle) { return {std::cos(angle), std::sin(angle)}; }

// One term's walk along a grid: the turns from a block's first sample to each lane's, the turn
// by Lanes steps, and the weights of its cosine and sine in the sums.  Taken once per grid.
struct TermWalk {
  const CurveTerm* term;
  LaneVector offsetC, offsetS;
  LaneVector turnC, turnS;
  double cosWeight, sinWeight;
};

TermWalk termWalk(const CurveTerm& t, double step, double cosWeight, double sinWeight) {
  TermWalk w{&t, {}, {}, {}, {}, cosWeight, sinWeight};
  for (std::size_t l = 0; l < Lanes; ++l) {
    const Phasor p = phasorAt(t.speed * step * static_cast<double>(l));
    w.offsetC[l] = p.c;
    w.offsetS[l] = p.s;
  }
  const Phasor turn = phasorAt(t.speed * step * static_cast<double>(Lanes));
  w.turnC = LaneVector{} + turn.c;
  w.turnS = LaneVector{} + turn.s;
  return w;
}

// Each turn of a phasor waits for the one before it, so a single term's walk runs at the speed
// of that chain, not of the processor: terms are walked Together at a time, whose chains are
// independent.  Each sample still gets its terms added one by one in their order, so the sums
// are exactly those of walking the terms one after the other.
constexpr std::size_t TermsTogether = 2;

// Adds cosWeight x cos(angle_k) to cosOut[k] and, when WithSine, sinWeight x sin(angle_k) to
// sinOut[k], k = 0 .. n - 1, for Together terms, where angle_k is a term's angle at
// first + step x (block + k).
template <bool WithSine, std::size_t Together>
[[gnu::always_inline]] inline void addTerms(const TermWalk* w, double first, double step, std::size_t block, std::size_t n,
                                            double* cosOut, double* sinOut) {
  LaneVector c[Together], s[Together];
  for (std::size_t j = 0; j < Together; ++j) {
    const CurveTerm& t = *w[j].term;
    const Phasor anchor = phasorAt(t.phase + t.speed * (first + step * static_cast<double>(block)));
    c[j] = anchor.c * w[j].offsetC - anchor.s * w[j].offsetS;
    s[j] = anchor.s * w[j].offsetC + anchor.c * w[j].offsetS;
  }
  std::size_t k = 0;
  for (; k + Lanes <= n; k += Lanes) {
    LaneVector sum;
    std::memcpy(&sum, cosOut + k, sizeof sum);
    for (std::size_t j = 0; j < Together; ++j) sum += w[j].cosWeight * c[j];
    std::memcpy(cosOut + k, &sum, sizeof sum);
    if constexpr (WithSine) {
      std::memcpy(&sum, sinOut + k, sizeof sum);
      for (std::size_t j = 0; j < Together; ++j) sum += w[j].sinWeight * s[j];
      std::memcpy(sinOut + k, &sum, sizeof sum);
    }
    for (std::size_t j = 0; j < Together; ++j) {
      const LaneVector nextC = c[j] * w[j].turnC - s[j] * w[j].turnS;
      s[j] = s[j] * w[j].turnC + c[j] * w[j].turnS;
      c[j] = nextC;
    }
  }
  for (std::size_t l = 0; k < n; ++k, ++l) {
    for (std::size_t j = 0; j < Together; ++j) {
      cosOut[k] += w[j].cosWeight * c[j][l];
      if constexpr (WithSine) sinOut[k] += w[j].sinWeight * s[j][l];
    }
  }
}

// Every term into the sums at first + step x k, k = 0 .. count - 1, a block between anchors at
// a time (which keeps the block's sums in the first-level cache while its terms are added).
template <bool WithSine>
[[gnu::always_inline]] inline void addAllTerms(const std::vector<TermWalk>& walks, double first, double step,
                                               std::size_t count, double* cosSum, double* sinSum) {
  for (std::size_t block = 0; block < count; block += StepsPerAnchor) {
    const std::size_t n = std::min(StepsPerAnchor, count - block);
    double* cosOut = cosSum + block;
    double* sinOut = WithSine ? sinSum + block : nullptr;
    std::size_t i = 0;
    for (; i + TermsTogether <= walks.size(); i += TermsTogether)
      addTerms<WithSine, TermsTogether>(&walks[i], first, step, block, n, cosOut, sinOut);
    for (; i < walks.size(); ++i) addTerms<WithSine, 1>(&walks[i], first, step, block, n, cosOut, sinOut);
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

CurveExpansion curveExpansion(const TideCurve& curve, double minute) {
  const std::size_t n = curve.terms.size();
  std::array<double, ConstituentCount> angle, cosine, sine;
  for (std::size_t i = 0; i < n; ++i) angle[i] = curve.terms[i].phase + curve.terms[i].speed * minute;
  cosinesAndSines(angle.data(), cosine.data(), sine.data(), n);
  // The k-th derivative of amplitude x cos(angle) is amplitude x speed^k times cos, -sin, -cos,
  // sin, cos, ... in turn: the sums of amplitude x speed^k x (cos for even k, sin for odd k)
  // are taken first, each in a register of its own, and the signs given after.
  static_assert(CurveExpansion::Order == 6);
  double c0 = 0, s1 = 0, c2 = 0, s3 = 0, c4 = 0, s5 = 0, c6 = 0, slopeSize = 0, nextDerivativeBound = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const CurveTerm& t = curve.terms[i];
    const double speedSquared = t.speed * t.speed;
    double even = t.amplitude * cosine[i], odd = t.amplitude * t.speed * sine[i];
    c0 += even;
    s1 += odd;
    c2 += (even *= speedSquared);
    s3 += (odd *= speedSquared);
    c4 += (even *= speedSquared);
    s5 += (odd *= speedSquared);
    c6 += even * speedSquared;
    const double termSlopeSize = std::fabs(t.amplitude * t.speed);
    slopeSize += termSlopeSize;
    nextDerivativeBound += termSlopeSize * speedSquared * speedSquared * speedSquared;
  }
  return {minute, {curve.meanLevel + c0, -s1, -c2, s3, c4, -s5, -c6}, nextDerivativeBound, slopeSize};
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
  std::vector<TermWalk> walks;
  walks.reserve(curve.terms.size());
  for (const CurveTerm& t : curve.terms) walks.push_back(termWalk(t, step, t.amplitude, 0));
  std::fill(heights, heights + count, curve.meanLevel);
  addAllTerms<false>(walks, first, step, count, heights, nullptr);
}

KORVANEL_GRID_SUM void curveDerivatives(const TideCurve& curve, double first, double step, std::size_t count, double* slope,
                      double* curvature) {
  std::vector<TermWalk> walks;
  walks.reserve(curve.terms.size());
  for (const CurveTerm& t : curve.terms)
    walks.push_back(termWalk(t, step, -t.amplitude * t.speed * t.speed, -t.amplitude * t.speed));
  std::fill(slope, slope + count, 0.0);
  std::fill(curvature, curvature + count, 0.0);
  addAllTerms<true>(walks, first, step, count, curvature, slope);
}

}  // namespace engine
