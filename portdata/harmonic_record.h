#pragma once
// The harmonic constants file HC.DAT: one binary record per port of the port list, in the same
// order, with no header and no index.  Numbers are little-endian 8-byte reals; all but the text
// length and the constituent numbers are stored multiplied by the file scale factor.  The third
// byte of the port number text is stored raised by the text code offset.
//
// A record: text length L, L bytes of port number text, country code, latitude, longitude,
// time zone, mean level for heights (mm), mean level for high and low waters (mm), five
// reserved numbers, heightCount, eventCount, then heightCount and eventCount triples of
// constituent number, amplitude (mm) and phase (tenths of a degree).  eventCount 0 means the
// high and low water constants are the height constants.
#include <functional>
#include <string>
#include <string_view>

#include "engine/one_based_table.h"
#include "engine/tide_data.h"
#include "platform/dos_file_system.h"

namespace portdata {

inline constexpr double FileScaleFactor = 2.5;
inline constexpr double TextCodeOffset = 17;

// The port fields of a record, in working units.
struct PortHeader {
  double countryCode = 0;              // 0 in the file becomes 1
  double latitude = 0, longitude = 0;  // signed degrees x 100 + minutes, north and east positive
  double timeZone = 0;                 // signed hours x 100 + minutes to add to local time for UT
};

enum class HarmonicRecordStatus {
  Complete,
  Missing,     // the file ends before the port's record (or a record before it is cut short)
  Incomplete,  // the port's record is cut short or damaged
};

// Reads the record of port `portIndex` (from 1), passing over the records before it by reading
// them (recordPassed, when given, gets each one's port number text).  Fields are converted to
// working units as they are read: metres, degrees, a country code of 0 becomes 1.  The first
// field that cannot be read ends the reading: the header fields not reached keep their previous
// values and the constants not reached are left as they are (the caller clears them first).
// Constituent numbers outside 1..250 are passed over; a constituent listed twice keeps its last
// values.  A field of the chosen record that is not a finite number, or a mean level or an
// amplitude beyond 100 m, makes the record Incomplete like a cut (it is not stored).  A damaged
// file is a status, never an exception.
HarmonicRecordStatus readHarmonicRecord(platform::InputFile& file, double portIndex, PortHeader& header,
                                        engine::HarmonicSet& set,
                                        const std::function<void(const std::string&)>& recordPassed = {});

struct HarmonicRecord {
  HarmonicRecordStatus status = HarmonicRecordStatus::Missing;
  PortHeader header;
  engine::HarmonicSet harmonics;
};

// The record of port `portIndex` of directory + "\HC.DAT", into a fresh header and set (what
// was not read stays 0), reading the file only as far as that record.  DosError only when the
// file cannot be opened or read.
HarmonicRecord readHarmonicRecord(const platform::DosFileSystem& files, std::string_view directory, double portIndex);

}  // namespace portdata
