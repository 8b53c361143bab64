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

void PrintChannel::nextZone() {
  const int next = nextZoneStart(column_);
  if (next == 0) {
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
