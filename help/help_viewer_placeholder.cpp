// Placeholder until this activity is built: it returns to the menu at once.
#include "help/help_viewer.h"

namespace help {

void runHelp(shell::Machine&, shell::SessionState&) {}

}  // namespace help
