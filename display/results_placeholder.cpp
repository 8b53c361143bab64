// Placeholder until the result screens are built: the graph returns at once, no table.
#include "display/results.h"

namespace display {

void setUpGraph(shell::SessionState&) {}
void drawGraph(shell::Machine&, shell::SessionState&) {}
void showHighLowWaterTable(shell::Machine&, shell::SessionState&) {}

}  // namespace display
