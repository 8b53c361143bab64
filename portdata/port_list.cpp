#include "portdata/port_list.h"

#include "engine/floor_mod.h"
#include "portdata/data_paths.h"
#include "portdata/field_reader.h"
#include "portdata/record_count.h"

namespace portdata {

double portListSize(double portCount) {
  const double r = engine::floorMod(portCount, 20);
  return r == 0 ? portCount : 20 - r + portCount;
}

PortList readPortRecords(platform::InputFile& file, double& recordCounter) {
  FieldReader reader(file);
  const long n = checkedRecordCount(reader.readNumber());
  if (n < 1) throw platform::DosError(platform::err::IllegalArgument);
  if (n > MaxPorts) throw platform::DosError(platform::err::IndexOutsideTable);
  PortList list;
  list.count = static_cast<double>(n);
  list.listSize = portListSize(list.count);
  list.numbers.recreate(static_cast<std::size_t>(list.listSize));
  list.names.recreate(static_cast<std::size_t>(list.listSize));
  for (long i = 1; i <= n; ++i) {
    recordCounter = static_cast<double>(i);
    list.numbers[i] = reader.readText();
    list.names[i] = reader.readText();
  }
  return list;
}

PortList readPortFile(const platform::DosFileSystem& files, std::string_view directory, double& recordCounter) {
  auto file = files.openInput(dataFilePath(directory, PortFileName), TextFileLimit);
  return readPortRecords(*file, recordCounter);
}

PortList readPortFile(const platform::DosFileSystem& files, std::string_view directory) {
  double recordCounter = 0;
  return readPortFile(files, directory, recordCounter);
}

long placeOfPort(const PortList& list, std::string_view number) {
  for (long i = 1; i <= static_cast<long>(list.count); ++i) {
    std::string_view n = list.numbers[i];
    const auto first = n.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    n = n.substr(first, n.find_last_not_of(' ') - first + 1);
    if (n == number) return i;
  }
  return 0;
}

}  // namespace portdata
