#include "portdata/country_file.h"

#include <cmath>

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
    // The 56th code has no place (the file layer's error, whatever the tables throw).
    if (i > CountryCodePlaces) throw platform::DosError(platform::err::IndexOutsideTable);
    table.codes[i] = code;
    table.names[i] = reader.readText();
  }
  return table;
}

CountryTable readCountryFile(const platform::DosFileSystem& files, std::string_view directory, double& recordCounter) {
  auto file = files.openInput(dataFilePath(directory, CountryFileName), TextFileLimit);
  return readCountryRecords(*file, recordCounter);
}

CountryTable readCountryFile(const platform::DosFileSystem& files, std::string_view directory) {
  double recordCounter = 0;
  return readCountryFile(files, directory, recordCounter);
}

std::string countryName(const engine::OneBasedTable<std::int16_t>& codes,
                        const engine::OneBasedTable<std::string>& names, double count, double code) {
  std::string name;
  for (long i = 1; i <= count; ++i)
    if (codes[i] == code) name = names[i];
  return name;
}

}  // namespace portdata
