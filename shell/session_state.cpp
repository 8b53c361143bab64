#include "shell/session_state.h"

#include <string>

namespace shell {

namespace {

// Three copies of the 48-character run of hour labels (blank at midnight, " 1" .. "23"), then
// two blanks: the hour axis of the tide graph reads label n at characters 2n + 1 and 2n + 2.
std::string buildHourAxisLabels() {
  std::string day = "  ";
  for (int h = 1; h <= 23; ++h) day += (h < 10 ? " " : "") + std::to_string(h);
  return day + day + day + "  ";
}

}  // namespace

void initialiseSession(SessionState& state, const platform::Console& console) {
  state = SessionState{};
  state.hourAxisLabels = buildHourAxisLabels();

  // The clock's date text is MM-DD-YYYY.
  const std::string date = console.systemDateText();
  state.options.predictionDate.day = std::stod(date.substr(3, 2));
  state.options.predictionDate.month = std::stod(date.substr(0, 2));
  state.options.predictionDate.year = std::stod(date.substr(6, 4));
}

}  // namespace shell
