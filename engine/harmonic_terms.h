#pragma once
// Phase 1: equilibrium arguments and nodal corrections of the 250 constituents for the first
// predicted day, and the springs offset.
#include <array>
#include <optional>
#include <string_view>

#include "engine/progress_display.h"
#include "engine/tide_data.h"

namespace engine {

// The eight basic nodal corrections; entry j is held at index j - 1.
struct BasicNodalCorrections {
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
