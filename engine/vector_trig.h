#pragma once
// Cosines and sines of many angles (radians) at once.  On x86-64 with the GNU C library they go
// through its vector maths library two at a time, several times faster than one by one; the
// values agree with the scalar functions to within a few units in the last place (about 1e-16),
// far below anything the program shows.  Elsewhere they are the scalar functions.
#include <cstddef>

namespace engine {

void cosines(const double* radians, double* out, std::size_t count);
void sines(const double* radians, double* out, std::size_t count);

// Both at once, four at a time where the processor has AVX2: within the same few units in the
// last place, but not always the same last bit as cosines and sines or on another processor.
// For the curve method's expansions only; the screens' sums keep to cosines and sines.
void cosinesAndSines(const double* radians, double* cosine, double* sine, std::size_t count);

}  // namespace engine
