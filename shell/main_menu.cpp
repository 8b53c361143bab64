// The hub of the program: the menu screen with its status panel, the function keys, the
// guards of the activities, and the end menu.
#include "shell/main_menu.h"

#include "engine/has_tide.h"
#include "shell/error_handling.h"
#include "shell/frame.h"
#include "shell/position_text.h"
#include "shell/text_helpers.h"

namespace shell {

using platform::Point;
namespace key = platform::keycode;

namespace {

// The console's key trap sets pendingKey while idle() waits.  Characters typed meanwhile are
// dropped: they were meant for no screen, and the next one must not take them as answers.
void waitForTrappedKey(Machine& machine, const SessionState& state) {
  while (state.pendingKey == 0) machine.console.idle();
  machine.console.flushKeys();
}

void printStatusPanel(platform::Console& con, const SessionState& state) {
  const auto& port = state.portDetails;
  printInColour(con, 6, 21, "Current selection " + state.portName(), 15);
  if (state.options.dateChosen == 1) {
    const auto& date = state.options.predictionDate;
    printInColour(con, 7, 28, dateText(date.day, date.month, date.year), 15);
  }
  con.printAt(8, 15, "PORT NUMBER  " + state.portNumber());
  con.printAt(9, 15, "POSITION     " + positionText(port));
  con.printAt(10, 15, "COUNTRY      " + port.countryName);
  con.printAt(11, 15, "TIME ZONE    " + zoneText(port.timeZone, "GMT", ""));
}

void run(const Activity& activity, Machine& machine, SessionState& state) {
  if (!activity) return;
  try {
    activity(machine, state);
  } catch (const ReturnToMainMenu&) {
    // An error context sent the program back to the start of the menu loop.
  }
}

void refuse(platform::Console& con, const char* message) { con.printAt(24, 5, message); }

bool predictable(const SessionState& state) { return engine::hasTide(state.harmonics); }

constexpr const char* NoConstantsMessage = "NO HARMONIC CONSTANTS: THIS PORT CANNOT BE PREDICTED.  ";

void runEndMenu(Machine& machine, SessionState& state, const Activities& activities) {
  auto& con = machine.console;
  con.clearScreen();
  con.setColor(7);
  drawFrame(con);
  printHeading(con, state);
  state.pendingKey = 0;
  for (int k : {key::F1, key::F8, key::F3, key::F4, key::F10}) con.trapKey(k, false);
  for (int k : {key::F1, key::F8, key::F10}) con.trapKey(k, true);
  con.printAt(7, 35, "F1 to re-run.");
  con.printAt(8, 35, "F8 to end.");
  con.printAt(9, 35, "F10 for help.");
  for (;;) {
    waitForTrappedKey(machine, state);
    const double code = state.pendingKey;
    state.pendingKey = 0;
    if (code == key::F1) {
      con.clearScreen();
      return;
    }
    if (code == key::F8) {
      state.quitRequested = 1;
      return;
    }
    if (code == key::F10) {
      run(activities.help, machine, state);
      // Keys trapped while the help pages were read are dropped, not acted on here.
      state.pendingKey = 0;
    }
  }
}

}  // namespace

void runMainMenu(Machine& machine, SessionState& state, const Activities& activities) {
  auto& con = machine.console;
  for (;;) {
    drawFrame(con);
    con.drawLine(Point{1.5, 16}, Point{79.5, 16});
    con.drawLine(Point{1.5, 15.8}, Point{79.5, 15.8});
    printHeading(con, state);
    for (int k : {key::F1, key::F2, key::F3, key::F4, key::F8, key::F5, key::F10}) con.trapKey(k, false);
    state.pendingKey = 0;
    con.printAt(17, 22, "F1 to select input data.");
    con.printAt(18, 22, "F2 to select date, options, etc.");
    con.printAt(19, 22, "F3 to predict and view results.");
    con.printAt(20, 22, "F4 to redraw graph.");
    con.printAt(21, 22, "F5 to view, print or save heights at intervals.");
    con.printAt(22, 22, "F8 to exit.");
    con.printAt(23, 22, "F10 for help.");
    if (state.portChosen == 1) printStatusPanel(con, state);
    for (int k : {key::F1, key::F2, key::F3, key::F4, key::F5, key::F8, key::F10}) con.trapKey(k, true);
    state.quitRequested = 0;

    waitForTrappedKey(machine, state);
    const double code = state.pendingKey;
    if (code == key::F1) {
      run(activities.selectInputData, machine, state);
    } else if (code == key::F2) {
      if (state.portChosen == 1)
        run(activities.options, machine, state);
      else
        refuse(con, "NO INPUT DATA YET SELECTED.                            ");
    } else if (code == key::F3) {
      if (state.options.dateChosen != 1)
        refuse(con, "NO DATE YET SELECTED.                                  ");
      else if (!predictable(state))
        refuse(con, NoConstantsMessage);
      else
        run(activities.prediction, machine, state);
    } else if (code == key::F4) {
      if (state.predictionMade != 1)
        refuse(con, "PREDICTION NOT YET MADE.                           ");
      else if (!predictable(state))
        refuse(con, NoConstantsMessage);
      else
        run(activities.prediction, machine, state);
    } else if (code == key::F5) {
      if (state.predictionMade != 1)
        refuse(con, "PREDICTION NOT YET MADE");
      else if (!predictable(state))
        refuse(con, NoConstantsMessage);
      else
        run(activities.heights, machine, state);
    } else if (code == key::F8) {
      runEndMenu(machine, state, activities);
    } else if (code == key::F10) {
      run(activities.help, machine, state);
    }
    if (state.quitRequested == 1) return;
  }
}

}  // namespace shell
