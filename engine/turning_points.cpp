#include "engine/turning_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The slope is followed on a grid of GridStep minutes, each interval searched through the cubic
// that matches slope and curvature at both ends.  The cubic lies within step^4 / 384 times the
// largest fourth derivative of the slope from the slope (the error of Hermite interpolation), and
// the sum of |amplitude| x speed^5 bounds that derivative: an interval is passed over only when
// the cubic stays further than that from zero.  Where it comes that close without crossing, or turns
// that close to zero (a pair of turning points may hide there, or be misplaced), the interval is
// halved with the curve evaluated at its middle, down to FinestStep, where the error is a
// millionth of the grid's.  So a pair is found wherever the grid falls, however shallow, down to
// the stand of a minute that is one event; what could still hide is a pair right where the cubic
// crosses zero, inside its error there.
constexpr double GridStep = 40;             // minutes
constexpr double FinestStep = GridStep / 32;
constexpr std::size_t IntervalsAtOnce = 4096;
// On the cubic, to a 512th of the grid step (five seconds), though the cubic itself may stand a
// few minutes from the curve's root at a shallow turning point: Newton's method on the curve does
// the rest, and the curve's expansion at the cubic's root holds that far.
constexpr int BisectionSteps = 9;
// Newton's method runs on the curve's expansion at the cubic's root, no cosine per step.  The
// root it gives is off by at most the expansion's slope error over the curvature; where that
// exceeds RootTolerance (sixty microseconds, far below the printed minute) the curve is expanded
// afresh there.  Over a decade of ports of every kind one expansion was always enough.
constexpr int Expansions = 4;
constexpr int NewtonSteps = 8;
// Each step leaves an error of about K x step^2, K = the curve's third derivative over twice its
// second, mostly a few thousandths a minute: after a step this short, about a microsecond
// (at most 1.5e-8 minutes from the fully converged root over a decade of ports of every kind).
constexpr double Converged = 1e-4;          // minutes
constexpr double RootTolerance = 1e-6;      // minutes
constexpr double SamePoint = 1.0 / 60;      // minutes: two refined roots this close are one
constexpr double SignCheck = 0.25;          // minutes either side where the slope must have turned
constexpr double StandPair = 1;             // minutes: the times are printed to the minute

// The slope and curvature at one end of an interval.
struct End {
  double minute, slope, curvature;
};

// The cubic in x = 0..1 over one interval with slope s and curvature c at both ends.
struct Cubic {
  double a, b, c, d;
  Cubic(const End& e0, const End& e1) {
    const double step = e1.minute - e0.minute;
    const double g0 = step * e0.curvature, g1 = step * e1.curvature;
    d = e0.slope;
    c = g0;
    b = 3 * (e1.slope - e0.slope) - 2 * g0 - g1;
    a = 2 * (e0.slope - e1.slope) + g0 + g1;
  }
  double operator()(double x) const { return ((a * x + b) * x + c) * x + d; }
};

// The cubic is s0 H00 + s1 H01 + G c0 H10 + G c1 H11 in the Hermite functions, where H00 + H01 = 1,
// both lie in 0..1 and |H10|, |H11| <= 4/27: slopes of one sign that far from zero, and the
// cubic's error further, stay so.
bool surelyNoRoot(const End& e0, const End& e1, double error) {
  const double reach = 4.0 / 27.0 * (e1.minute - e0.minute) * (std::fabs(e0.curvature) + std::fabs(e1.curvature));
  const double clear = reach + error;
  return std::min(e0.slope, e1.slope) > clear || std::max(e0.slope, e1.slope) < -clear;
}

// The cubic's roots in [0, 1): one per monotonic piece whose ends differ in sign (or that
// starts on zero at x = 0).  The interval is in doubt where the cubic may tell wrongly: a piece
// that does not cross zero but comes within `error` of it (the curve may cross there), or a turn
// of the cubic within `error` of zero (the curve's roots either side of it may lie elsewhere).
struct CubicRoots {
  std::array<double, 3> at{};
  int count = 0;
  bool doubt = false;
};

CubicRoots cubicRoots(const Cubic& p, double error) {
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
  CubicRoots roots;
  for (int i = 0; i < count; ++i) {
    double lo = ends[i], hi = ends[i + 1];
    const double plo = p(lo);
    const double phi = p(hi);
    if (i > 0 && std::fabs(plo) <= error) roots.doubt = true;
    if (plo == 0 && lo == 0) {
      roots.at[roots.count++] = 0;
      continue;
    }
    if (!((plo < 0 && phi > 0) || (plo > 0 && phi < 0))) {
      if (std::min(std::fabs(plo), std::fabs(phi)) <= error) roots.doubt = true;
      continue;
    }
    // The piece is monotonic, so each midpoint's side follows from its sign alone; chosen by
    // selection, not by a branch that would be mispredicted half the time.
    const bool rising = plo < 0;
    for (int k = 0; k < BisectionSteps; ++k) {
      const double mid = 0.5 * (lo + hi);
      const bool beforeRoot = (p(mid) < 0) == rising;
      lo = beforeRoot ? mid : lo;
      hi = beforeRoot ? hi : mid;
    }
    roots.at[roots.count++] = 0.5 * (lo + hi);
  }
  return roots;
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

class Search {
 public:
  Search(const TideCurve& curve, double from, double to, std::vector<TurningPoint>& out)
      : curve_(curve), from_(from), to_(to), out_(out), firstOwn_(out.size()) {
    for (const CurveTerm& t : curve.terms) fifthDerivativeBound_ += std::fabs(t.amplitude) * std::pow(std::fabs(t.speed), 5);
  }

  // The cubic's error over an interval of that many minutes.
  double hermiteError(double step) const { return std::pow(step, 4) / 384 * fifthDerivativeBound_; }

  // Searches an interval that surelyNoRoot could not pass over.
  void interval(const End& e0, const End& e1, double error) {
    const double step = e1.minute - e0.minute;
    const CubicRoots roots = cubicRoots(Cubic(e0, e1), error);
    if (roots.doubt && step > FinestStep) {
      const double minute = e0.minute + step / 2;
      const CurvePoint p = curvePoint(curve_, minute);
      const End middle{minute, p.slope, p.curvature};
      constexpr double HalfStepError = 1.0 / 16;  // the error goes as the step^4
      for (const auto& [a, b] : {std::pair{e0, middle}, std::pair{middle, e1}})
        if (!surelyNoRoot(a, b, error * HalfStepError)) interval(a, b, error * HalfStepError);
      return;
    }
    for (int r = 0; r < roots.count; ++r) {
      const Refined refined =
          refine(curve_, e0.minute + roots.at[r] * step, e0.minute - step / 2, e1.minute + step / 2);
      if (turnsAt(curve_, refined)) add(refined.point);
    }
  }

 private:
  void add(const TurningPoint& point) {
    if (point.minute < from_ || point.minute >= to_) return;
    const bool any = out_.size() > firstOwn_;
    if (any && point.minute - out_.back().minute < SamePoint && out_.back().high == point.high)
      return;  // two roots that refine to one point: a double root found twice is kept once
    if (any && point.minute - out_.back().minute < StandPair && out_.back().high != point.high) {
      out_.pop_back();  // a high and a low that meet, or that a printed minute cannot tell apart: a stand
      return;
    }
    out_.push_back(point);
  }

  const TideCurve& curve_;
  double from_, to_;
  std::vector<TurningPoint>& out_;
  std::size_t firstOwn_;
  double fifthDerivativeBound_ = 0;
};

}  // namespace

void findTurningPoints(const TideCurve& curve, double from, double to, std::vector<TurningPoint>& out) {
  Search search(curve, from, to, out);
  const double error = search.hermiteError(GridStep);
  const auto intervals = static_cast<std::size_t>(std::ceil((to - from) / GridStep));
  const std::size_t atOnce = std::min(IntervalsAtOnce, intervals);  // a short search takes little memory
  std::vector<double> slope(atOnce + 1), curvature(atOnce + 1);
  for (std::size_t i0 = 0; i0 < intervals; i0 += IntervalsAtOnce) {
    const std::size_t n = std::min(IntervalsAtOnce, intervals - i0);
    const double first = from + GridStep * static_cast<double>(i0);
    curveDerivatives(curve, first, GridStep, n + 1, slope.data(), curvature.data());
    for (std::size_t i = 0; i < n; ++i) {
      const double t0 = first + GridStep * static_cast<double>(i);
      const End e0{t0, slope[i], curvature[i]}, e1{t0 + GridStep, slope[i + 1], curvature[i + 1]};
      if (!surelyNoRoot(e0, e1, error)) search.interval(e0, e1, error);
    }
  }
}

}  // namespace engine
