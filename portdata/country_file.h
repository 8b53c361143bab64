#pragma once
// The country code file CC.DAT: a count, then that many records of code and name.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/one_based_table.h"
#include "platform/dos_file_system.h"

namespace portdata {

// The places of the country code table.
inline constexpr long CountryCodePlaces = 55;

// The codes have their 55 fixed places; the names as many places as the file holds (the 55
// start-up places when it holds one country or none).
struct CountryTable {
  engine::OneBasedTable<std::int16_t> codes{CountryCodePlaces, 0};
  engine::OneBasedTable<std::string> names{CountryCodePlaces};
  double count = 0;
};

// Reads the whole file.  recordCounter is set to the number of each record as it is read, so
// after a DosError it names the record that failed.  DosError: a bad count (see
// record_count.h), a code that is not a 16-bit whole number (IllegalArgument), more than 55
// records (IndexOutsideTable), a short file, a bad field.
CountryTable readCountryRecords(platform::InputFile& file, double& recordCounter);

// The country table of a data directory: reads directory + "\CC.DAT".  DosError as above, or
// when the file cannot be opened.
CountryTable readCountryFile(const platform::DosFileSystem& files, std::string_view directory, double& recordCounter);
CountryTable readCountryFile(const platform::DosFileSystem& files, std::string_view directory);

// The name of the last of the first `count` entries whose code equals `code`; empty when none
// does.
std::string countryName(const engine::OneBasedTable<std::int16_t>& codes,
                        const engine::OneBasedTable<std::string>& names, double count, double code);
inline std::string countryName(const CountryTable& table, double code) {
  return countryName(table.codes, table.names, table.count, code);
}

}  // namespace portdata
