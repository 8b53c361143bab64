#include "engine/turning_points.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr double GridStep = 20;             // minutes
constexpr std::size_t IntervalsAtOnce = 4096;
// On the cubic, to a 256th of the grid step (five seconds): Newton's method on the curve does
// the rest, and the curve's expansion at the cubic's root holds far beyond that.
constexpr int BisectionSteps = 8;
// Newton's method runs on the curve's expansion at the cubic's root, no cosine per step.  The
// root it gives is off by at most the expansion's slope error over the curvature; where that
// exceeds RootTolerance (sixty microseconds, far below the printed minute) the curve is expanded
// afresh there.  Over a decade of ports of every kind one expansion was always enough.
constexpr int Expansions = 4;
constexpr int NewtonSteps = 8;
// Each step leaves an error of about K x step^2, K = the curve's third derivative over twice its
// second, mostly a few thousandths a minute: after a step this short, under a microsecond
// (at most 7e-9 minutes from the fully converged root over a decade of ports of every kind).
constexpr double Converged = 1e-4;          // minutes
constexpr double RootTolerance = 1e-6;      // minutes
constexpr double SamePoint = 1.0 / 60;      // minutes: two refined roots this close are one
constexpr double SignCheck = 0.25;          // minutes either side where the slope must have turned
constexpr double StandPair = 1;             // minutes: the times are printed to the minute

// The cubic in x = 0..1 over one interval with slope s and curvature c at both ends.
struct Cubic {
  double a, b, c, d;
  Cubic(double s0, double s1, double c0, double c1) {
    const double g0 = GridStep * c0, g1 = GridStep * c1;
    d = s0;
    c = g0;
    b = 3 * (s1 - s0) - 2 * g0 - g1;
    a = 2 * (s0 - s1) + g0 + g1;
  }
  double operator()(double x) const { return ((a * x + b) * x + c) * x + d; }
};

// The cubic is s0 H00 + s1 H01 + G c0 H10 + G c1 H11 in the Hermite functions, where H00 + H01 = 1,
// both lie in 0..1 and |H10|, |H11| <= 4/27: slopes of one sign that far from zero stay so.
bool surelyNoRoot(double s0, double s1, double c0, double c1) {
  const double reach = 4.0 / 27.0 * GridStep * (std::fabs(c0) + std::fabs(c1));
  return std::min(s0, s1) > reach || std::max(s0, s1) < -reach;  // reach >= 0: both of one sign
}

// The cubic's roots in [0, 1): one per monotonic piece whose ends differ in sign (or that
// starts on zero at x = 0).
int cubicRoots(const Cubic& p, std::array<double, 3>& roots) {
  std::array<double, 4> ends{0, 1, 1, 1};
  int count = 1;
  // p'(x) = 3a x^2 + 2b x + c
  const double qa = 3 * p.a, qb = 2 * p.b, qc = p.c;
  auto addTurn = [&](double x) {
    if (x > 0 && x < 1) ends[count++] = x;
  };
  if (qa != 0) {
    const double disc = qb * qb - 4 * qa * qc;
    if (disc > 0) {
      const double r = std::sqrt(disc);
      const double x1 = (-qb - r) / (2 * qa), x2 = (-qb + r) / (2 * qa);
      addTurn(std::min(x1, x2));
      addTurn(std::max(x1, x2));
    }
  } else if (qb != 0) {
    addTurn(-qc / qb);
  }
  ends[count] = 1;
  int found = 0;
  for (int i = 0; i < count; ++i) {
    double lo = ends[i], hi = ends[i + 1];
    double plo = p(lo);
    const double phi = p(hi);
    if (plo == 0 && lo == 0) {
      roots[found++] = 0;
      continue;
    }
    if (!((plo < 0 && phi > 0) || (plo > 0 && phi < 0))) continue;
    // The piece is monotonic, so each midpoint's side follows from its sign alone; chosen by
    // selection, not by a branch that would be mispredicted half the time.
    const bool rising = plo < 0;
    for (int k = 0; k < BisectionSteps; ++k) {
      const double mid = 0.5 * (lo + hi);
      const bool beforeRoot = (p(mid) < 0) == rising;
      lo = beforeRoot ? mid : lo;
      hi = beforeRoot ? hi : mid;
    }
    roots[found++] = 0.5 * (lo + hi);
  }
  return found;
}

// Newton's method on the curve's slope from the cubic's root, kept near its interval.
struct Refined {
  TurningPoint point;
  CurveExpansion around;  // the expansion the point was found on
};

Refined refine(const TideCurve& curve, double start, double low, double high) {
  double t = start;
  CurveExpansion e;
  for (int expansion = 0; expansion < Expansions; ++expansion) {
    e = curveExpansion(curve, t);
    for (int i = 0; i < NewtonSteps; ++i) {
      const double curvature = e.curvature(t - e.minute);
      if (curvature == 0) break;
      const double next = std::clamp(t - e.slope(t - e.minute) / curvature, low, high);
      const double moved = next - t;
      t = next;
      if (std::fabs(moved) < Converged) break;
    }
    if (e.slopeError(t - e.minute) <= RootTolerance * std::fabs(e.curvature(t - e.minute))) break;
  }
  const double offset = t - e.minute;
  return {{t, e.height(offset), e.curvature(offset) < 0}, e};
}

// Where the curve only levels off (its slope touching zero at an inflection), the cubic may give
// a root that refines to no turning point at all: the slope must change sign across it.  The
// expansion tells the sign wherever its slope stands clear of its error.
bool turnsAt(const TideCurve& curve, const Refined& r) {
  auto slopeAt = [&](double minute) {
    const double offset = minute - r.around.minute;
    const double slope = r.around.slope(offset);
    return std::fabs(slope) > r.around.slopeError(offset) ? slope : curvePoint(curve, minute).slope;
  };
  const double before = slopeAt(r.point.minute - SignCheck);
  const double after = slopeAt(r.point.minute + SignCheck);
  return r.point.high ? before > 0 && after < 0 : before < 0 && after > 0;
}

void addPoint(const TurningPoint& point, double from, double to, std::vector<TurningPoint>& out,
              std::size_t firstOwn) {
  if (point.minute < from || point.minute >= to) return;
  if (out.size() > firstOwn && point.minute - out.back().minute < SamePoint && out.back().high == point.high)
    return;  // two roots that refine to one point: a double root found twice is kept once
  if (out.size() > firstOwn && point.minute - out.back().minute < StandPair && out.back().high != point.high) {
    out.pop_back();  // a high and a low that meet, or that a printed minute cannot tell apart: a stand
    return;
  }
  out.push_back(point);
}

}  // namespace

void findTurningPoints(const TideCurve& curve, double from, double to, std::vector<TurningPoint>& out) {
  const std::size_t firstOwn = out.size();
  const auto intervals = static_cast<std::size_t>(std::ceil((to - from) / GridStep));
  std::vector<double> slope(IntervalsAtOnce + 1), curvature(IntervalsAtOnce + 1);
  std::array<double, 3> roots{};
  for (std::size_t i0 = 0; i0 < intervals; i0 += IntervalsAtOnce) {
    const std::size_t n = std::min(IntervalsAtOnce, intervals - i0);
    const double first = from + GridStep * static_cast<double>(i0);
    curveDerivatives(curve, first, GridStep, n + 1, slope.data(), curvature.data());
    for (std::size_t i = 0; i < n; ++i) {
      if (surelyNoRoot(slope[i], slope[i + 1], curvature[i], curvature[i + 1])) continue;
      const Cubic cubic(slope[i], slope[i + 1], curvature[i], curvature[i + 1]);
      const int found = cubicRoots(cubic, roots);
      const double t0 = first + GridStep * static_cast<double>(i);
      for (int r = 0; r < found; ++r) {
        const Refined refined = refine(curve, t0 + roots[r] * GridStep, t0 - GridStep / 2, t0 + 1.5 * GridStep);
        if (turnsAt(curve, refined)) addPoint(refined.point, from, to, out, firstOwn);
      }
    }
  }
}

}  // namespace engine
