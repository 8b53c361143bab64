#include "portdata/port_list.h"

#include "portdata/data_file_retry.h"
#include "portdata/data_paths.h"
#include "portdata/field_reader.h"
#include "portdata/record_count.h"
#include "shell/text_helpers.h"

namespace portdata {

double portListSize(double portCount) {
  const double r = shell::floorMod(portCount, 20);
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

void readPortList(shell::Machine& machine, shell::SessionState& state, double& recordCounter) {
  readWithRetry(machine, state, shell::ErrorContext::PortDataFile, PortFileName, recordCounter,
                [&](platform::InputFile& file) {
                  PortList list = readPortRecords(file, recordCounter);
                  state.portNumbers = std::move(list.numbers);
                  state.portNames = std::move(list.names);
                  state.portCount = list.count;
                  state.portListSize = list.listSize;
                });
}

}  // namespace portdata
