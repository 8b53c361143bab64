#pragma once
// The heights file: a header, the high and low waters of each predicted day and one
// comma-separated line per interval height, for other programs to read.
#include <string>

#include "platform/print_channel.h"
#include "shell/machine.h"
#include "shell/session_state.h"

namespace heights {

// The data directory, "\KV", the port number and ".OUT"; a port number's trailing blank is dropped.
std::string defaultHeightsFileName(const shell::SessionState& state);

// The file's lines, from the report list built for the report.
void writeHeightsLines(const shell::SessionState& state, platform::PrintChannel& out);

// The dialogue for the file name, then the file, written whole or not at all.  File errors
// go to the error context in force (the report's).
void writeHeightsFile(shell::Machine& machine, const shell::SessionState& state);

}  // namespace heights
