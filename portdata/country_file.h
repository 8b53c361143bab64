#pragma once
// The country code file CC.DAT: a count, then that many records of code and name.
#include <cstdint>
#include <string>

#include "engine/one_based_table.h"
#include "platform/dos_file_system.h"
#include "shell/machine.h"
#include "shell/session_state.h"

namespace portdata {

// The codes have their 55 fixed places; the names as many places as the file holds (the 55
// start-up places when it holds one country or none).
struct CountryTable {
  engine::OneBasedTable<std::int16_t> codes{shell::CountryCodePlaces, 0};
  engine::OneBasedTable<std::string> names{shell::CountryCodePlaces};
  double count = 0;
};

// Reads the whole file.  recordCounter is set to the number of each record as it is read.
// DosError: a bad count (see record_count.h), a code that is not a 16-bit whole number
// (IllegalArgument), more than 55 records (IndexOutsideTable), a short file, a bad field.
CountryTable readCountryRecords(platform::InputFile& file, double& recordCounter);

// Reads dataDirectory + "\CC.DAT" into the country table, with the retry prompt on errors.
void readCountryFile(shell::Machine& machine, shell::SessionState& state, double& recordCounter);

}  // namespace portdata
