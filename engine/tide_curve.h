#pragma once
// A tide curve as a sum of cosines in radians, for the curve method: the height, its slope and
// its curvature at any minute, and the slope and curvature on a regular grid of minutes.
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

// Heights at first + k x step, k = 0 .. count - 1.
void curveHeights(const TideCurve& curve, double first, double step, std::size_t count, double* heights);

// Slope and curvature at first + k x step, k = 0 .. count - 1.
void curveDerivatives(const TideCurve& curve, double first, double step, std::size_t count, double* slope,
                      double* curvature);

}  // namespace engine
