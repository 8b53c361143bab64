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
// Every span is 24 ticks: the plot's 384 units at 16 a tick.
constexpr int TicksPerSpan = 24;
// The grid search steps one tick at a time.  Heights the data files allow need far fewer steps;
// beyond this (or for values that are not numbers, or so large that a step no longer changes
// them) the search gives up instead of running for ever.
constexpr long MaxGridSteps = 1'000'000;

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
  for (long n = 0; !(v < lowest) && n < MaxGridSteps; ++n) v -= s.tickStep;
  s.axisBottom = v;
  for (long n = 0; !(v > highest) && n < MaxGridSteps; ++n) v += s.tickStep;
  s.axisTop = v;

  // Centre the curve on the grid: the grid values from the span down to 0 (the span is 24
  // ticks); heights far above the datum leave no grid value below the centre, and the
  // (negative) centre itself is used as the offset.  The last value is 0 itself: stepped down
  // by 0.2, 0.1 or 0.05 it would come out a hair below 0 and be missed.
  const double centre = (s.axisSpan - s.axisTop) / 2;
  s.axisOffset = centre;
  double g = s.axisSpan;
  for (int k = 0; k <= TicksPerSpan; ++k, g -= s.tickStep) {
    const double value = k == TicksPerSpan ? 0 : g;
    if (value < centre) {
      s.axisOffset = value * s.pixelsPerUnit;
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
