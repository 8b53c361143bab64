// Placeholder until this activity is built: it returns to the menu at once.
#include "options/options_screen.h"

namespace options {

void runOptionsScreen(shell::Machine&, shell::SessionState&) {}

}  // namespace options
