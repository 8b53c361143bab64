#pragma once
// A tide curve as a sum of cosines in radians, for the curve method: the height, its slope and
// its curvature at any minute, its expansion around a minute, and the slope and curvature on a
// regular grid of minutes.
#include <array>
#include <vector>

#include "engine/harmonic_sum.h"

namespace engine {

struct CurveTerm {
  double amplitude = 0;  // metres, with the node factor
  double speed = 0;      // radians per minute
  double phase = 0;      // radians at minute 0
};

struct TideCurve {
  double meanLevel = 0;
  std::vector<CurveTerm> terms;
};

// From the engine's terms: reduced to 0..360 degrees and converted with pi / 180 when exact,
// else converted as the screens convert (the rounded degrees-to-radians factor, unreduced).
TideCurve tideCurve(const ActiveConstituents& active, double meanLevel, bool exactConversion);

struct CurvePoint {
  double height = 0;     // metres
  double slope = 0;      // metres per minute
  double curvature = 0;  // metres per minute^2
};

CurvePoint curvePoint(const TideCurve& curve, double minute);

// The curve near a minute as its Taylor polynomial there: every derivative up to Order from one
// cosine and sine of each term, so that the height and slope a little way off cost no cosine,
// with a bound on what the polynomial leaves out (no derivative of order Order + 1 exceeds the
// sum of |amplitude| x speed^(Order + 1)).
struct CurveExpansion {
  static constexpr int Order = 6;
  double minute = 0;
  std::array<double, Order + 1> derivative{};  // height, slope, curvature, ...: metres per minute^k
  double nextDerivativeBound = 0;
  double slopeSize = 0;  // the sum of |amplitude| x speed: the scale of the slope's rounding

  // The derivative of order k (0: the height) at minute + offset, by Horner's rule on the sum of
  // derivative[j] x offset^(j - k) / (j - k)!, j = k .. Order.
  double at(int k, double offset) const {
    double sum = derivative[Order];
    for (int j = Order - 1; j >= k; --j) sum = derivative[j] + sum * (offset * Reciprocal[j + 1 - k]);
    return sum;
  }
  double height(double offset) const { return at(0, offset); }
  double slope(double offset) const { return at(1, offset); }
  double curvature(double offset) const { return at(2, offset); }
  // How far the true slope at minute + offset may lie from slope(offset): Lagrange's remainder
  // of the slope's polynomial of degree Order - 1, and the rounding of a sum of up to 250 terms
  // (each within a few units in the last place of its size).
  double slopeError(double offset) const {
    static_assert(Order == 6);
    constexpr double OrderFactorial = 720, Rounding = 1e-13;
    const double squared = offset * offset;
    return nextDerivativeBound / OrderFactorial * (squared * squared * squared) + Rounding * slopeSize;
  }

 private:
  // 1 / j, j = 1 .. Order (entry 0 unused): Horner's rule multiplies where it would divide.
  static constexpr std::array<double, Order + 1> Reciprocal = [] {
    std::array<double, Order + 1> r{};
    for (int j = 1; j <= Order; ++j) r[j] = 1.0 / j;
    return r;
  }();
};

CurveExpansion curveExpansion(const TideCurve& curve, double minute);

// Heights at first + k x step, k = 0 .. count - 1.
void curveHeights(const TideCurve& curve, double first, double step, std::size_t count, double* heights);

// Slope and curvature at first + k x step, k = 0 .. count - 1.
void curveDerivatives(const TideCurve& curve, double first, double step, std::size_t count, double* slope,
                      double* curvature);

}  // namespace engine
