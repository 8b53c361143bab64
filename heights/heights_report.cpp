// F5: the report parameters, then the report with its file and printout.
#include "heights/heights_report.h"

#include "heights/report_parameters.h"
#include "heights/report_screen.h"
#include "shell/error_handling.h"
#include "shell/frame.h"

namespace heights {

namespace {

using namespace platform::keycode;

void armArrows(platform::Console& console) {
  for (int code : {Up, Left, Right, Down}) console.trapKey(code, true);
}

// The parameters screen; returns once ENTER finds the parameters sound.
void editReportParameters(platform::Console& console, shell::SessionState& state) {
  console.clearScreen();
  shell::drawFrame(console);
  drawReportParameters(console, state);
  ReportCursor cursor = FirstReportField;
  armArrows(console);
  state.pendingKey = 0;

  for (;;) {
    const std::string key = console.readKey();
    if (key == "\r") {
      const bool reportError = checkReportParameters(console, state.reportParams, state.options.dayCount);
      console.setColor(7);
      if (!reportError) return;
      state.pendingKey = 0;  // the message stays until the next arrow
      continue;
    }
    const int code = static_cast<int>(state.pendingKey);
    if (code == 0) {
      if (key.empty()) console.idle();
      continue;
    }
    if (code == Up || code == Left || code == Right || code == Down) {
      console.printAt(28, 5, shell::SessionState::blankText);
      console.setColor(7);
      drawReportDivider(console);  // the blanks just cut through it
      if (code == Right) increaseReportField(console, state.reportParams, cursor);
      if (code == Left) decreaseReportField(console, state.reportParams, cursor);
      if (code == Down) moveReportCursorDown(console, cursor);
      if (code == Up) moveReportCursorUp(console, cursor);
    }
    state.pendingKey = 0;
  }
}

}  // namespace

void runHeightsReport(shell::Machine& machine, shell::SessionState& state) {
  editReportParameters(machine.console, state);
  machine.console.clearScreen();
  // From here a failing file or printer shows the heights message and returns to the menu.
  shell::setErrorContext(state, shell::ErrorContext::Heights);
  shell::guarded(machine, state, [&] { showHeightsReport(machine, state); });
}

}  // namespace heights
