#include "options/option_steps.h"

#include "shell/units.h"

namespace options {

namespace {

// One whole-number field with wrap-around: a value beyond the test becomes the other end.
void stepWrapping(double& value, Direction direction, double step, double rightTest,
                  double rightWrap, double leftTest, double leftWrap) {
  if (direction == Direction::Right) {
    if (value > rightTest) value = rightWrap;
    else value += step;
  } else {
    if (value < leftTest) value = leftWrap;
    else value -= step;
  }
}

}  // namespace

void toggleUnits(shell::PredictionOptions& options) {
  bool toFeet = options.units == "M ";
  options.units = toFeet ? "FT" : "M ";
  options.unitFactor = toFeet ? shell::DraughtFeetPerMetre : 1;
  if (options.draughtValue > 0.01) {
    if (toFeet) options.draughtValue *= shell::DraughtFeetPerMetre;
    else options.draughtValue /= shell::DraughtFeetPerMetre;
  }
}

void stepGraphWindow(shell::PredictionOptions& options, Direction direction) {
  stepWrapping(options.graphWindowHours, direction, 6, 23, 6, 7, 24);
}

void stepDayCount(shell::PredictionOptions& options, Direction direction) {
  stepWrapping(options.dayCount, direction, 1, 2, 1, 2, 3);
}

void stepDaylightSaving(shell::PredictionOptions& options, Direction direction) {
  double& minutes = options.daylightSavingMinutes;
  if (direction == Direction::Right) {
    if (minutes > 149) {
      minutes = 0;
      options.daylightSaving = "N";
    } else {
      minutes = minutes == 0 ? 60 : minutes + 30;
      options.daylightSaving = "Y";
    }
  } else {
    if (minutes < 1) {
      minutes = 150;
      options.daylightSaving = "Y";
    } else {
      minutes -= 30;
      options.daylightSaving = minutes == 0 ? "N" : "Y";
    }
  }
}

void stepDraught(shell::PredictionOptions& options, Direction direction) {
  double& value = options.draughtValue;
  bool feet = options.units == "FT";
  if (direction == Direction::Right) {
    // The tests sit half a step below the largest values, so that the tenths summed up by
    // repeated steps still wrap on time.
    if ((!feet && value > 99.85) || (feet && value > 327.55)) {
      value = 0;
      options.draught = "N";
    } else {
      value += 0.1;
      options.draught = "Y";
    }
  } else {
    if (value == 0) {
      value = feet ? 327.6 : 99.9;
      options.draught = "Y";
    } else if (value < 0.11) {
      value = 0;
      options.draught = "N";
    } else {
      value -= 0.1;
    }
  }
}

void stepDay(shell::PredictionOptions& options, Direction direction) {
  stepWrapping(options.predictionDate.day, direction, 1, 30.5, 1, 1.5, 31);
}

void stepMonth(shell::PredictionOptions& options, Direction direction) {
  stepWrapping(options.predictionDate.month, direction, 1, 11.5, 1, 1.5, 12);
}

void stepYear(shell::PredictionOptions& options, Direction direction) {
  stepWrapping(options.predictionDate.year, direction, 1, 9998.5, 0, 0.5, 9999);
}

}  // namespace options
