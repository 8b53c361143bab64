// Placeholder until this activity is built: it returns to the menu at once.
#include "heights/heights_report.h"

namespace heights {

void runHeightsReport(shell::Machine&, shell::SessionState&) {}

}  // namespace heights
