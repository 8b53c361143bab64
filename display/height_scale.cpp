#include "display/height_scale.h"

#include <cmath>

namespace display {

namespace {

struct ScaleRow {
  double rangeAbove, axisSpan, tickStep, pixelsPerUnit;
};

// The thresholds are strict: a range of exactly 1.1 still gets the finest scale.
constexpr ScaleRow ScaleRows[] = {
    {47, 96, 4, 4}, {23, 48, 2, 8}, {11, 24, 1, 16}, {4.7, 12, 0.5, 32}, {2.3, 4.8, 0.2, 80}, {1.1, 2.4, 0.1, 160},
};
constexpr ScaleRow FinestRow = {0, 1.2, 0.05, 320};

}  // namespace

HeightScale computeHeightScale(double displayRange, double lowest, double highest) {
  ScaleRow row = FinestRow;
  for (const ScaleRow& candidate : ScaleRows) {
    if (displayRange > candidate.rangeAbove) {
      row = candidate;
      break;
    }
  }
  HeightScale s;
  s.axisSpan = row.axisSpan;
  s.tickStep = row.tickStep;
  s.pixelsPerUnit = row.pixelsPerUnit;

  // The grid values are stepped by repeated addition, so they carry the same rounding as
  // the label values that are stepped the same way.
  double v = std::floor(highest) + 1;
  while (!(v < lowest)) v -= s.tickStep;
  s.axisBottom = v;
  while (!(v > highest)) v += s.tickStep;
  s.axisTop = v;

  // Centre the curve on the grid; heights far above the datum leave no grid value below the
  // centre, and the (negative) centre itself is used as the offset.
  const double centre = (s.axisSpan - s.axisTop) / 2;
  s.axisOffset = centre;
  for (double g = s.axisSpan; g >= 0; g -= s.tickStep) {
    if (g < centre) {
      s.axisOffset = g * s.pixelsPerUnit;
      break;
    }
  }
  return s;
}

bool HeightScale::labelShown(double v) const {
  if (axisSpan > 1.2) return std::trunc((v - tickStep) * 10) != std::trunc(v * 10);
  // On the finest scale only the rows on whole tenths are labelled.
  return std::fabs(v * 10 - std::round(v * 10)) < 0.25;
}

}  // namespace display
