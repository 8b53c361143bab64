#pragma once
// `korvanel ports`: the ports of the data set, as a table.
#include <string>
#include <vector>

#include "commands/command_options.h"
#include "forecast/output_format.h"

namespace commands {

// The ports the options select (TEXT, --near, --country), with their distances when --near
// orders them; CommandError for bad input or when none matches.
std::vector<forecast::ListedPort> listedPorts(const PortsOptions& options, const std::vector<forecast::PortInfo>& ports);

// The ports the options select, as a table or as JSON; CommandError for bad input.
std::string portsOutput(const PortsOptions& options, Environment& env);

}  // namespace commands
