#pragma once
// The port data file PD.DAT: a count N, then N records of port number and port name.
#include <string>
#include <string_view>

#include "engine/one_based_table.h"
#include "platform/dos_file_system.h"

namespace portdata {

// The most ports the program holds (the name table is cut back to this many once a port is
// chosen).
inline constexpr long MaxPorts = 400;

// Both tables have the list size L places: N rounded up to a multiple of 20; entries N+1 to L
// are empty.
struct PortList {
  engine::OneBasedTable<std::string> numbers;
  engine::OneBasedTable<std::string> names;
  double count = 0;     // N
  double listSize = 0;  // L
};

// L for N ports.
double portListSize(double portCount);

// Reads the whole file.  recordCounter is set to the number of each record as it is read.
// DosError: a bad count (see record_count.h; also a count of 0, which would leave the chooser
// with nothing to choose), more than MaxPorts ports (IndexOutsideTable), a short file.
PortList readPortRecords(platform::InputFile& file, double& recordCounter);

// The port list of a data directory: reads directory + "\PD.DAT".  DosError as above, or when
// the file cannot be opened.
PortList readPortFile(const platform::DosFileSystem& files, std::string_view directory, double& recordCounter);
PortList readPortFile(const platform::DosFileSystem& files, std::string_view directory);

// The place (1..N) of the port with this number, the blanks around the file's numbers ignored
// ("0307 " is 0307); 0 when the list has none.
long placeOfPort(const PortList& list, std::string_view number);

}  // namespace portdata
