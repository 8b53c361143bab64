#pragma once
// `korvanel ports`: the ports of the data set, as a table.
#include <string>

#include "commands/command_options.h"

namespace commands {

// The table of the ports the options select; CommandError for bad input.
std::string portsOutput(const PortsOptions& options, Environment& env);

}  // namespace commands
