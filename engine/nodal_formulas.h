#pragma once
// The nodal corrections from their full formulas in the inclination I of the Moon's orbit to
// the equator and the angles nu, xi, nu', 2nu'' that follow from the longitude of the Moon's
// node, as official predictions use them (the screens use short series in N instead:
// engine/harmonic_terms.h).
#include <optional>
#include <string_view>

#include "engine/harmonic_terms.h"

namespace engine {

struct LunarOrbitAngles {  // degrees
  double inclination = 0;  // I
  double nu = 0;           // right ascension of the intersection of the Moon's orbit and the equator
  double xi = 0;           // longitude in the Moon's orbit of that intersection
  double nuPrime = 0;      // nu' of the luni-solar diurnal tide
  double twoNuSecond = 0;  // 2nu'' of the luni-solar semidiurnal tide
  double perigeeFromIntersection = 0;  // P = p - xi
};

// From N, the longitude of the Moon's node, and p, of the lunar perigee (degrees).
LunarOrbitAngles lunarOrbitAngles(double nodeLongitude, double perigeeLongitude);

// The eight basic corrections, entry j at index j - 1 as the screens' series hold them.
BasicNodalCorrections fullBasicNodalCorrections(double nodeLongitude, double perigeeLongitude);

// M1's nodal phase turns with the lunar perigee all the way round (the others swing about a
// mean), so a phase held for a year must be held on the line that includes the perigee's motion.
inline constexpr std::string_view M1ArgumentCode = "AZZZZZA";

// Mm ("ZAZYZZZ"), Mf ("ZBZZZZZ") and M1 ("AZZZZZA"); nothing for any other code.
std::optional<NodalCorrection> fullSpecialNodalCorrection(std::string_view doodsonCode, double nodeLongitude,
                                                          double perigeeLongitude);

}  // namespace engine
