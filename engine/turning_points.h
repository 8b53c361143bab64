#pragma once
// Every turning point of a tide curve.  The slope is followed on a 40-minute grid with its
// curvature, and each interval is searched through the cubic that matches slope and curvature
// at both ends, so that two turning points in one interval (a double high water) are found as
// surely as one; an interval where the cubic comes within its own error of zero is halved until
// it can tell.  Each point is then refined on the curve itself to well under a second.
#include <vector>

#include "engine/tide_curve.h"

namespace engine {

struct TurningPoint {
  double minute = 0;
  double height = 0;  // metres
  bool high = false;  // the curve bends down there
};

// Appends the turning points in [from, to), in time order.
void findTurningPoints(const TideCurve& curve, double from, double to, std::vector<TurningPoint>& out);

}  // namespace engine
