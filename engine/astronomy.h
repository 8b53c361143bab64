#pragma once
// The seven astronomical arguments of a day and what is derived from them directly.
#include "engine/tide_data.h"

namespace engine {

// Angle in radians in [-pi, pi] of the point (x, y), with the program's own value of pi.
double quadrantArcTangent(double y, double x);

// A1..A7 in degrees for 00:00 of the day (entry 0 holds A1).  Never reduced to 0..360.
ArgumentTable computeAstronomicalArguments(double dayNumber);

// Age of the Moon in whole days, 1 to 30, from the arguments of the first predicted day.
double moonAge(const ArgumentTable& arguments);

}  // namespace engine
