#pragma once
// Phase 1: equilibrium arguments and nodal corrections of the 250 constituents for the first
// predicted day, and the springs offset.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/progress_display.h"
#include "engine/tide_data.h"

namespace engine {

// The eight basic nodal corrections, in the order of a nodal code's letters, each the correction
// of the constituent it is named after; every other constituent's correction is built from them.
struct BasicNodalCorrections {
  // Half of M2's (u / 2, the square root of f): M3 takes it three times.
  static constexpr std::size_t HalfM2 = 0;
  static constexpr std::size_t O1 = 1;
  static constexpr std::size_t K1 = 2;
  static constexpr std::size_t J1 = 3;
  static constexpr std::size_t L2 = 4;  // the only one that follows the lunar perigee
  static constexpr std::size_t M2 = 5;
  // M2's again, so that one code can add M2 terms and take others away: the factor takes each
  // exponent's magnitude, and opposite exponents on one letter would cancel.
  static constexpr std::size_t M2Again = 6;
  static constexpr std::size_t K2 = 7;

  std::array<double, 8> phase{};   // degrees
  std::array<double, 8> factor{};
};

struct NodalCorrection {
  double phase = 0;  // u, degrees
  double factor = 1;  // f
};

// N: longitude of the Moon's node, p: of the lunar perigee, both in degrees.
BasicNodalCorrections computeBasicNodalCorrections(double nodeLongitude, double perigeeLongitude);

// u and f from an 8-letter nodal code: exponent-weighted sum of the basic phases and product of
// the basic factors raised to the exponents' magnitudes.
NodalCorrection nodalCorrectionFromCode(std::string_view nodalCode, const BasicNodalCorrections& basic);

// The three constituents whose corrections have formulas of their own ("ZAZYZZZ", "ZBZZZZZ",
// "AZZZZZA"); nothing for any other code.
std::optional<NodalCorrection> specialNodalCorrection(std::string_view doodsonCode, double nodeLongitude,
                                                      double perigeeLongitude);

// Days after spring tides (0..7) or before the next ones (-6..0), from the height phases of the
// principal lunar and solar semidiurnal constituents (positions 52 and 61).
double springsOffset(double lunarSemidiurnalPhase, double solarSemidiurnalPhase, const ArgumentTable& arguments);

// One phase-1 pass.  Fills results.terms (and the day-1 / day-2 copies of V0 on those passes),
// results.arguments, and on pass 1 results.moonAgeDays and results.springsOffsetDays.
void processHarmonicConstants(int dayPass, const ConstituentTable& constituents, const HarmonicSet& harmonics,
                              double dayNumber, PredictionResults& results, ProgressDisplay* progress);

}  // namespace engine
