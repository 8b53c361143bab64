#include "selection/port_chooser.h"

#include <string>

#include "selection/harmonic_constants.h"
#include "selection/port_search.h"
#include "shell/error_handling.h"
#include "shell/frame.h"

namespace selection {

namespace keycode = platform::keycode;

namespace {

constexpr int FirstRow = 7;
constexpr int LastRow = 26;
constexpr int PageSize = LastRow - FirstRow + 1;

void drawChooserScreen(platform::Console& con, const shell::SessionState& state) {
  con.clearScreen();
  shell::drawFrame(con);
  con.drawLine({52, 1.2}, {52, 25.8});
  con.drawLine({52.2, 1.2}, {52.2, 25.8});
  shell::printHeading(con, state);
  con.printAt(7, 54, "Choose a port from the  ");
  con.printAt(8, 54, "list, using the Up/Down");
  con.printAt(9, 54, "arrow keys to position");
  con.printAt(10, 54, "the cursor beside the");
  con.printAt(11, 54, "required Port Name,");
  con.printAt(12, 54, "and pressing ENTER.");
  con.printAt(14, 54, "Alternatively:-");
  con.printAt(15, 54, "Press F to page forward,");
  con.printAt(16, 54, "Press B to page back,");
  con.printAt(17, 54, "Press N to enter a");
  con.printAt(18, 54, "Port Number, or");
  con.printAt(19, 54, "Press A to enter a ");
  con.printAt(20, 54, "Port Name.");
}

void setArrowTraps(platform::Console& con, bool upAndDown) {
  for (int code : {keycode::Up, keycode::Left, keycode::Right, keycode::Down}) con.trapKey(code, false);
  if (upAndDown) {
    con.trapKey(keycode::Up, true);
    con.trapKey(keycode::Down, true);
  }
}

class Browser {
 public:
  Browser(shell::Machine& machine, shell::SessionState& state) : machine_(machine), con_(machine.console), state_(state) {}

  // Browses the list shown; true once a port is chosen and loaded, false when the chooser has
  // to start again (a search found nothing).
  bool run() {
    for (;;) {
      const std::string key = con_.readKey();
      const char c = key.size() == 1 ? key[0] : '\0';
      if (c == 'N' || c == 'n' || c == 'A' || c == 'a') {
        setArrowTraps(con_, false);
        const bool found = (c == 'N' || c == 'n') ? searchPortNumber(con_, state_) : searchPortName(con_, state_);
        setArrowTraps(con_, true);
        if (!found) {
          con_.printAt(26, 54, "NOT FOUND");
          return false;
        }
        if (choose()) return true;
        continue;
      }
      if (c == 'F' || c == 'f') page(PageSize);
      else if (c == 'B' || c == 'b') page(-PageSize);
      else if (c == '\r') {
        if (choose()) return true;
        continue;
      }
      if (key.empty() && state_.pendingKey == 0) {
        con_.idle();
        continue;
      }
      if (state_.pendingKey == keycode::Up) cursorUp();
      else if (state_.pendingKey == keycode::Down) cursorDown();
      state_.pendingKey = 0;
    }
  }

 private:
  void marker(int attribute) { shell::printInColour(con_, cursorRow_, 3, ">", attribute); }
  void eraseMarker() { con_.printAt(cursorRow_, 3, " "); }

  // Moves the window of 20 entries from the entry under the cursor.
  void page(int step) {
    state_.portIndex += step;
    showPortPage(con_, state_);
    eraseMarker();
    cursorRow_ = FirstRow;
    marker(7);
  }

  void cursorUp() {
    eraseMarker();
    if (cursorRow_ > FirstRow) {
      state_.portIndex -= 1;
      cursorRow_ -= 1;
    } else {
      state_.portIndex -= PageSize;
      showPortPage(con_, state_);
      state_.portIndex += PageSize - 1;
      cursorRow_ = LastRow;
    }
    marker(15);
  }

  void cursorDown() {
    state_.portIndex += 1;
    eraseMarker();
    if (cursorRow_ < LastRow) {
      cursorRow_ += 1;
    } else {
      showPortPage(con_, state_);
      cursorRow_ = FirstRow;
    }
    marker(15);
  }

  // An entry without a name (also a blank row past the end of the list) is refused.
  bool choose() {
    const double i = state_.portIndex;
    if (i >= 1 && i <= static_cast<double>(state_.portNames.size()) && !state_.portNames.at(i).empty()) {
      loadHarmonicConstants(machine_, state_);
      return true;
    }
    con_.printAt(21, 54, "INVALID CHOICE");
    con_.printAt(22, 54, "Try again.");
    state_.pendingKey = 0;
    return false;
  }

  shell::Machine& machine_;
  platform::Console& con_;
  shell::SessionState& state_;
  int cursorRow_ = FirstRow;
};

}  // namespace

void showPortPage(platform::Console& con, shell::SessionState& state) {
  if (state.portIndex < 1) state.portIndex = state.portListSize - (PageSize - 1);
  if (state.portIndex > state.portCount) state.portIndex = 1;
  const std::string clearing = "   " + std::string(state.blankText);
  for (int row = FirstRow; row <= LastRow; ++row) {
    con.printAt(row, 5, clearing);
    const double i = state.portIndex;
    if (i <= static_cast<double>(state.portNumbers.size())) con.printAt(row, 5, state.portNumbers.at(i));
    if (i <= static_cast<double>(state.portNames.size())) con.printAt(row, 11, state.portNames.at(i));
    state.portIndex += 1;
  }
  state.portIndex -= PageSize;
}

void choosePort(shell::Machine& machine, shell::SessionState& state) {
  auto& con = machine.console;
  shell::setErrorContext(state, shell::ErrorContext::Ignore);
  for (;;) {
    drawChooserScreen(con, state);
    state.portIndex = 1;
    if (state.lastSearchFound == 0) con.printAt(26, 54, "NOT FOUND");
    showPortPage(con, state);
    setArrowTraps(con, false);
    shell::printInColour(con, FirstRow, 3, ">", 15);
    setArrowTraps(con, true);
    state.pendingKey = 0;
    state.lastSearchFound = 0;
    if (Browser(machine, state).run()) return;
  }
}

}  // namespace selection
