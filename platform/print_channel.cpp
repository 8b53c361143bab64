#include "platform/print_channel.h"

#include <string>

namespace platform {

void PrintChannel::text(std::string_view s) {
  sink_(s);
  column_ += static_cast<int>(s.size());
}

void PrintChannel::lineEnd() {
  sink_("\r\n");
  column_ = 1;
}

// The zones start at columns 1, 15, 29, 43, 57 and 71; beyond the last one the item goes to
// the next line, as on the screen.
void PrintChannel::nextZone() {
  const int next = (column_ - 1) / PrintZoneWidth * PrintZoneWidth + PrintZoneWidth + 1;
  if (next > 71) {
    lineEnd();
    return;
  }
  sink_(std::string(static_cast<std::size_t>(next - column_), ' '));
  column_ = next;
}

void PrintChannel::tab(int column) {
  if (column_ > column) lineEnd();
  if (column > column_) {
    sink_(std::string(static_cast<std::size_t>(column - column_), ' '));
    column_ = column;
  }
}

}  // namespace platform
