#pragma once
// How the LEFT and RIGHT arrows change each option.  Every rule tests the value it starts
// from (the wrap-arounds included), so each step is a single comparison and one assignment,
// and the values stay whole numbers or tenths as the screen shows them.
#include "shell/session_state.h"

namespace options {

enum class Direction { Left, Right };

// Units toggle between "M " and "FT"; the draught, when one is set, is converted with them.
void toggleUnits(shell::PredictionOptions& options);
void stepGraphWindow(shell::PredictionOptions& options, Direction direction);
void stepDayCount(shell::PredictionOptions& options, Direction direction);
// N, 60, 90, 120, 150, N going right; N, 150, 120, 90, 60, 30, N going left.
void stepDaylightSaving(shell::PredictionOptions& options, Direction direction);
// 0.1 steps up to 99.9 metres or 327.6 feet, with "N" for no draught at 0.
void stepDraught(shell::PredictionOptions& options, Direction direction);
void stepDay(shell::PredictionOptions& options, Direction direction);
void stepMonth(shell::PredictionOptions& options, Direction direction);
void stepYear(shell::PredictionOptions& options, Direction direction);

}  // namespace options
