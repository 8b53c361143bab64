#pragma once
#include <cmath>

namespace engine {

// Floor-based remainder: a - b x floor(a / b); for b > 0 the result lies in [0, b).
inline double floorMod(double a, double b) { return a - b * std::floor(a / b); }

}  // namespace engine
