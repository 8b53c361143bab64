#pragma once
// Cosines and sines of many angles (radians) at once.  On x86-64 with the GNU C library they go
// through its vector maths library two at a time, several times faster than one by one; the
// values agree with the scalar functions to within a few units in the last place (about 1e-16),
// far below anything the program shows.  Elsewhere they are the scalar functions.
#include <cstddef>

namespace engine {

void cosines(const double* radians, double* out, std::size_t count);
void sines(const double* radians, double* out, std::size_t count);

}  // namespace engine
