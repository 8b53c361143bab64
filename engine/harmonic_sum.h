#pragma once
// The harmonic sums of phases 2 and 3 over the constituents above the amplitude threshold.
// The constant part of each term is folded once, exactly as the sums evaluate it left to right,
// and the terms are added in constituent order; the cosines and sines are taken many at a time
// (engine/vector_trig.h).
#include <cmath>
#include <vector>

#include "engine/tide_data.h"

namespace engine {

struct ActiveConstituent {
  double phaseOffset;  // nodalPhase - phase + equilibriumArgument, degrees
  double speed;        // degrees per minute
  double amplitude;    // amplitude x nodalFactor, metres
  double slopeWeight;  // speed x amplitude x nodalFactor
};
using ActiveConstituents = std::vector<ActiveConstituent>;

// The constituents k = 1..250, in order, whose amplitude exceeds AmplitudeThreshold, with the
// equilibrium arguments given (terms.equilibriumArgument when none are).
ActiveConstituents activeConstituents(const ConstituentTable& constituents, const OneBasedTable<double>& amplitude,
                                      const OneBasedTable<double>& phase, const ConstituentTerms& terms,
                                      const OneBasedTable<double>& equilibriumArgument);
ActiveConstituents activeConstituents(const ConstituentTable& constituents, const OneBasedTable<double>& amplitude,
                                      const OneBasedTable<double>& phase, const ConstituentTerms& terms);

// The angle R (radians) of a constituent's term at a harmonic minute.
inline double termAngle(const ActiveConstituent& c, double harmonicMinute) {
  return (c.phaseOffset + harmonicMinute * c.speed) * DegreesToRadians;
}

// Mean level plus the sum of amplitude x f x cos(R) at the harmonic minute.
double harmonicHeight(const ActiveConstituents& active, double meanLevel, double harmonicMinute);

// The height set's height at one harmonic minute, summed as the 10-minute heights are, with the
// equilibrium arguments given: the heights at individual times take the copy of their own day.
double heightAtMinute(const ConstituentTable& constituents, const HarmonicSet& harmonics,
                      const ConstituentTerms& terms, const OneBasedTable<double>& equilibriumArgument,
                      double harmonicMinute);

// The sum of speed x amplitude x f x sin(R): the negative slope of the height divided by
// degreesToRadians.  Only its sign is used.
double slopeSum(const ActiveConstituents& active, double harmonicMinute);

}  // namespace engine
