#pragma once
// The vertical scale of the tide graph, worked out afresh at every drawing from the range of
// heights in the display unit.
namespace display {

inline constexpr double PlotLeft = 52, PlotRight = 628, PlotBottom = 40, PlotTop = 424;

struct HeightScale {
  double axisSpan = 0;       // height span of the plot, display unit
  double tickStep = 0;       // height between two tick marks (16 graph units apart)
  double pixelsPerUnit = 0;  // graph units per display unit, 384 / axisSpan
  double axisBottom = 0;     // grid value just below the lowest height
  double axisTop = 0;        // grid value just above the highest height
  double axisOffset = 0;     // vertical offset of the curve, graph units

  // Graph y of a height already in the display unit.
  double yOf(double displayHeight) const {
    return PlotBottom + axisOffset + (displayHeight - axisBottom) * pixelsPerUnit;
  }
  // Whether the label of value v (one tick row) is written.
  bool labelShown(double v) const;
};

// lowest and highest are the extreme heights in the display unit; displayRange their difference.
// Always returns, whatever it is given (the grid search is bounded).
HeightScale computeHeightScale(double displayRange, double lowest, double highest);

}  // namespace display
