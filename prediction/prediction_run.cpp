// F3: compute the prediction when none is valid, with the progress picture on the screen, then
// hand over to the tide graph and the high and low water table.  F4 comes here too and, with a
// valid prediction, goes straight to the results.
#include "prediction/prediction_run.h"

#include "display/results.h"
#include "engine/calendar.h"
#include "engine/run_engine.h"
#include "engine/sun_times.h"
#include "prediction/progress_picture.h"
#include "prediction/progress_screen.h"
#include "shell/error_handling.h"

namespace prediction {

namespace {

void computePrediction(shell::Machine& machine, shell::SessionState& state) {
  ProgressPicture picture(machine.console);
  drawProgressScreen(machine.console, state, picture);
  computeResults(state, &picture);
  machine.console.clearScreen();
}

}  // namespace

void computeResults(shell::SessionState& state, engine::ProgressDisplay* progress) {
  const shell::PredictionOptions& options = state.options;
  const shell::PredictionDate& date = options.predictionDate;
  engine::PredictionResults& results = state.results;
  results.dayNumber = engine::computeDayNumber(date.day, date.month, date.year);
  results.weekdayNumber = engine::weekdayNumber(results.dayNumber);
  results.dayOfYear = engine::dayOfYear(date.day, date.month, options.leapYear);

  const shell::PortDetails& port = state.portDetails;
  if (engine::computeSunTimes(results.dayNumber, results.dayOfYear, options.leapYear, port.latitude, port.longitude,
                              port.timeZone, results.sun))
    shell::setErrorContext(state, shell::ErrorContext::None);

  // runEngine starts the event list afresh.
  engine::runEngine(state.constituents, state.harmonics, results.dayNumber, options.dayCount,
                    options.daylightSavingMinutes, results, progress);
}

void runPrediction(shell::Machine& machine, shell::SessionState& state) {
  if (state.predictionMade != 1) computePrediction(machine, state);
  display::setUpGraph(state);
  display::drawGraph(machine, state);
  state.predictionMade = 1;
  display::showHighLowWaterTable(machine, state);
}

}  // namespace prediction
