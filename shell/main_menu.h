#pragma once
#include <functional>

#include "shell/machine.h"
#include "shell/session_state.h"

namespace shell {

using Activity = std::function<void(Machine&, SessionState&)>;

// The activities the menu starts; main() wires them.  An empty one returns at once.
struct Activities {
  Activity selectInputData;  // F1
  Activity options;          // F2
  Activity prediction;       // F3 and F4
  Activity heights;          // F5
  Activity help;             // F10 (from the main menu and the end menu)
};

// Runs until quitRequested is 1 after an activity.
void runMainMenu(Machine& machine, SessionState& state, const Activities& activities);

}  // namespace shell
