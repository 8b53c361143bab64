#include "shell/frame.h"

namespace shell {

using platform::Point;
using platform::Shape;

void drawFrame(platform::Console& console) {
  console.setWindow(0, 0, 81, 30.5, platform::Sense::Chart);
  console.drawLine(Point{1, 1}, Point{80, 29}, -1, Shape::Box);
  console.drawLine(Point{1.5, 1.2}, Point{79.5, 28.8}, -1, Shape::Box);
  // The double rule under the heading rows.
  console.drawLine(Point{1.5, 26}, Point{79.5, 26});
  console.drawLine(Point{1.5, 25.8}, Point{79.5, 25.8});
}

void printHeading(platform::Console& console, const SessionState& state) {
  console.printAt(3, 3, state.titleLine1);
  console.printAt(4, 3, state.titleLine2);
}

void printInColour(platform::Console& console, int row, int column, std::string_view text, int attribute) {
  console.setColor(attribute);
  console.printAt(row, column, text);
  console.setColor(7);
}

}  // namespace shell
