#pragma once
// The constituent file XD.DAT: 250 records of argument code and nodal code.
#include <string_view>

#include "engine/tide_data.h"
#include "platform/dos_file_system.h"

namespace portdata {

// Reads the 250 records (anything after them is not read) and computes each speed from its
// argument code.  DosError when the file holds fewer records (InputPastEnd) or a code holds a
// character other than the code letters A..Z (IllegalArgument).
engine::ConstituentTable readConstituentRecords(platform::InputFile& file);

// The constituent table of a data directory: reads directory + "\XD.DAT".  DosError when the
// file cannot be opened or read.
engine::ConstituentTable readConstituentFile(const platform::DosFileSystem& files, std::string_view directory);

}  // namespace portdata
