#pragma once
// The commands of the program: `korvanel ports`, `korvanel tides`, `korvanel heights`.
#include <string>
#include <vector>

#include "commands/command_options.h"

namespace commands {

// True when the arguments start with a command's name (otherwise they are the interactive
// program's).
bool isCommand(const std::vector<std::string>& arguments);

// Runs the command; returns the exit status (0, 2 for bad input, 1 when the output could not be
// written).  Output is written only once it is complete.
int runCommand(const std::vector<std::string>& arguments, Environment& env);

// The commands' lines for the program's --help.
const char* commandsHelpText();

}  // namespace commands
