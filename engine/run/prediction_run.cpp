// F3: compute the prediction when none is valid, with the progress picture on the screen, then
// hand over to the tide graph and the high and low water table.  F4 comes here too and, with a
// valid prediction, goes straight to the results.
#include "engine/run/prediction_run.h"

#include "display/results.h"
#include "engine/calendar.h"
#include "engine/run/progress_picture.h"
#include "engine/run_engine.h"
#include "engine/sun_times.h"
#include "shell/error_handling.h"
#include "shell/frame.h"
#include "shell/text_helpers.h"

namespace engine {

namespace {

using platform::Console;
using platform::Point;

constexpr int Highlight = 12;

void drawProgressScreen(Console& console, shell::SessionState& state, ProgressPicture& picture) {
  console.clearScreen();
  console.setColor(7);
  shell::drawFrame(console);
  console.drawLine(Point{1.5, 20}, Point{79.5, 20}, 7);
  console.drawLine(Point{1.5, 19.8}, Point{79.5, 19.8}, 7);

  shell::PredictionDate& date = state.options.predictionDate;
  console.printAt(7, 7, "PREDICTING FOR ");
  console.setColor(Highlight);
  console.printText(state.portName(), platform::Ending::Stay);
  console.setColor(7);
  console.printText(" FROM ", platform::Ending::Stay);
  console.setColor(Highlight);
  console.printText(shell::twoDigitText(date.day) + "/" + shell::twoDigitText(date.month) + "/" +
                        shell::formatPicture(date.year, "####"),
                    platform::Ending::Stay);
  console.setColor(7);
  console.printAt(8, 15, "Phase 1 :- Harmonic constant processing.");
  console.printAt(9, 15, "Phase 2 :- Height calculations.");
  console.printAt(10, 15, "Phase 3 :- Detection of high and low waters.");

  picture.drawPicture();
  shell::printHeading(console, state);
}

void computePrediction(shell::Machine& machine, shell::SessionState& state) {
  Console& console = machine.console;
  ProgressPicture picture(console);
  drawProgressScreen(console, state, picture);

  const shell::PredictionOptions& options = state.options;
  const shell::PredictionDate& date = options.predictionDate;
  PredictionResults& results = state.results;
  results.dayNumber = computeDayNumber(date.day, date.month, date.year);
  results.weekdayNumber = weekdayNumber(results.dayNumber);
  results.dayOfYear = dayOfYear(date.day, date.month, options.leapYear);

  const shell::PortDetails& port = state.portDetails;
  if (computeSunTimes(results.dayNumber, results.dayOfYear, options.leapYear, port.latitude, port.longitude,
                      port.timeZone, results.sun))
    shell::setErrorContext(state, shell::ErrorContext::None);

  // runEngine starts the event list afresh.
  runEngine(state.constituents, state.harmonics, results.dayNumber, options.dayCount,
            options.daylightSavingMinutes, results, &picture);
  console.clearScreen();
}

}  // namespace

void runPrediction(shell::Machine& machine, shell::SessionState& state) {
  if (state.predictionMade != 1) computePrediction(machine, state);
  display::setUpGraph(state);
  display::drawGraph(machine, state);
  state.predictionMade = 1;
  display::showHighLowWaterTable(machine, state);
}

}  // namespace engine
