#include "prediction/progress_screen.h"

#include "shell/frame.h"
#include "shell/text_helpers.h"

namespace prediction {

namespace {
constexpr int Highlight = 12;
}

void drawProgressScreen(platform::Console& console, const shell::SessionState& state, ProgressPicture& picture) {
  using platform::Ending;
  using platform::Point;
  console.clearScreen();
  console.setColor(7);
  shell::drawFrame(console);
  console.drawLine(Point{1.5, 20}, Point{79.5, 20}, 7);
  console.drawLine(Point{1.5, 19.8}, Point{79.5, 19.8}, 7);

  const shell::PredictionDate& date = state.options.predictionDate;
  console.printAt(7, 7, "PREDICTING FOR ");
  console.setColor(Highlight);
  console.printText(state.portName(), Ending::Stay);
  console.setColor(7);
  console.printText(" FROM ", Ending::Stay);
  console.setColor(Highlight);
  console.printText(shell::dateText(date.day, date.month, date.year), Ending::Stay);
  console.setColor(7);
  console.printAt(8, 15, "Phase 1 :- Harmonic constant processing.");
  console.printAt(9, 15, "Phase 2 :- Height calculations.");
  console.printAt(10, 15, "Phase 3 :- Detection of high and low waters.");

  picture.drawPicture();
  shell::printHeading(console, state);
}

}  // namespace prediction
