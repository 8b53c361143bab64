#pragma once
#include "shell/session_state.h"

namespace selection {

// Hemisphere letters, degrees and minutes of the chosen port's latitude and longitude.
void derivePosition(shell::PortDetails& details);

}  // namespace selection
