#include "selection/port_search.h"

#include <algorithm>
#include <string>

#include "platform/name_case.h"
#include "shell/frame.h"

namespace selection {

namespace {

std::string typedLine(platform::Console& con, const shell::SessionState& state, std::string_view prompt) {
  con.clearScreen();
  shell::drawFrame(con);
  shell::printHeading(con, state);
  con.printAt(7, 5, prompt);
  return con.readLine();
}

bool search(shell::SessionState& state, const std::string& text,
            const engine::OneBasedTable<std::string>& entries) {
  for (long i = 1; i <= state.portCount; ++i) {
    if (platform::sameNameIgnoringCase(text, entries[i])) {
      state.portIndex = static_cast<double>(i);
      state.lastSearchFound = 1;
    }
  }
  return state.lastSearchFound == 1;
}

}  // namespace

bool searchPortNumber(platform::Console& con, shell::SessionState& state) {
  state.lastSearchFound = 0;
  const std::string text = (typedLine(con, state, "Enter Port Number.") + " ").substr(0, 5);
  return search(state, text, state.portNumbers);
}

bool searchPortName(platform::Console& con, shell::SessionState& state) {
  state.lastSearchFound = 0;
  const std::string text = typedLine(con, state, "Enter Port Name.");
  return search(state, text, state.portNames);
}

}  // namespace selection
