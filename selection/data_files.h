#pragma once
// The data files read into the session: the readers' tables copied into SessionState.
#include "shell/machine.h"
#include "shell/session_state.h"

namespace selection {

// Reads dataDirectory + "\XD.DAT" into the constituent table.  The table is replaced only when
// the whole file has been read; errors go to the context in force.
void loadConstituentFile(shell::Machine& machine, shell::SessionState& state);

// Read dataDirectory + "\CC.DAT" into the country table and dataDirectory + "\PD.DAT" into the
// port list, with the retry prompt on errors.  A table is replaced only by a complete file.
// recordCounter is the record reached, kept from one file to the next for the error message.
void loadCountryFile(shell::Machine& machine, shell::SessionState& state, double& recordCounter);
void loadPortList(shell::Machine& machine, shell::SessionState& state, double& recordCounter);

}  // namespace selection
