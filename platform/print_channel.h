#pragma once
// Print semantics shared by the printer and text files written line by line: line ends are
// CR LF, the print head's column is tracked (from 1), items can move to the next 14-column
// print zone or to a given column.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Print zones, on the screen and on paper: 14 columns wide, starting at columns 1, 15, 29, 43,
// 57 and 71.
inline constexpr int PrintZoneWidth = 14;
inline constexpr int LastPrintZone = 71;
// The first zone to the right of `column` (from 1), or 0 past the last zone: the item then
// goes to the start of the next line.
inline int nextZoneStart(int column) {
  const int next = (column - 1) / PrintZoneWidth * PrintZoneWidth + PrintZoneWidth + 1;
  return next > LastPrintZone ? 0 : next;
}

class PrintChannel {
 public:
  explicit PrintChannel(std::function<void(std::string_view)> sink) : sink_(std::move(sink)) {}
  void text(std::string_view s);
  void lineEnd();                      // CR LF, column back to 1
  void nextZone();                     // blanks up to the start of the next print zone
  void tab(int column);                // blanks up to `column`; a line end first when beyond it
  int column() const { return column_; }

 private:
  std::function<void(std::string_view)> sink_;
  int column_ = 1;
};

}  // namespace platform
