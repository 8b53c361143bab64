#include "portdata/country_file.h"

#include <cmath>

#include "portdata/data_file_retry.h"
#include "portdata/data_paths.h"
#include "portdata/field_reader.h"
#include "portdata/record_count.h"

namespace portdata {

namespace {

// Codes are kept as 16-bit integers: rounded to the nearest whole number (halves to even).
std::int16_t countryCode(double value) {
  const double code = std::nearbyint(value);
  if (code < -32768 || code > 32767) throw platform::DosError(platform::err::IllegalArgument);
  return static_cast<std::int16_t>(code);
}

}  // namespace

CountryTable readCountryRecords(platform::InputFile& file, double& recordCounter) {
  FieldReader reader(file);
  const long n = checkedRecordCount(reader.readNumber());
  CountryTable table;
  table.count = static_cast<double>(n);
  if (n > 1) table.names.recreate(static_cast<std::size_t>(n));
  for (long i = 1; i <= n; ++i) {
    recordCounter = static_cast<double>(i);
    const std::int16_t code = countryCode(reader.readNumber());
    table.codes[i] = code;
    table.names[i] = reader.readText();
  }
  return table;
}

void readCountryFile(shell::Machine& machine, shell::SessionState& state, double& recordCounter) {
  readWithRetry(machine, state, shell::ErrorContext::CountryFile, CountryFileName, recordCounter,
                [&](platform::InputFile& file) {
                  CountryTable table = readCountryRecords(file, recordCounter);
                  state.countryCodes = std::move(table.codes);
                  state.countryNames = std::move(table.names);
                  state.countryCount = table.count;
                });
}

}  // namespace portdata
