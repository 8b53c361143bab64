#pragma once
// The constituent file XD.DAT: 250 records of argument code and nodal code.
#include "engine/tide_data.h"
#include "platform/dos_file_system.h"
#include "shell/machine.h"
#include "shell/session_state.h"

namespace portdata {

// Reads the 250 records (anything after them is not read) and computes each speed from its
// argument code.  DosError when the file holds fewer records.
engine::ConstituentTable readConstituentRecords(platform::InputFile& file);

// Reads dataDirectory + "\XD.DAT" into the constituent table and sets the argument rates.  The
// table is replaced only when the whole file has been read; errors go to the context in force.
void readConstituentFile(shell::Machine& machine, shell::SessionState& state);

}  // namespace portdata
