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

#include "engine/one_based_table.h"
#include "engine/tide_data.h"
#include "platform/dos_file_system.h"
#include "shell/session_state.h"

namespace portdata {

enum class HarmonicRecordStatus {
  Complete,
  Missing,     // the file ends before the port's record (or a record before it is cut short)
  Incomplete,  // the port's record is cut short or damaged
};

// Reads the record of port `portIndex`, passing over the records before it by reading them
// (recordPassed gets each one's port number text).  Fields are converted to working units as
// they are read: metres, degrees, a country code of 0 becomes 1.  The first field that cannot be
// read ends the reading: the header fields not reached keep their previous values and the
// constants not reached are left as they are (the caller clears them first).  Constituent
// numbers outside 1..250 are passed over; a constituent listed twice keeps its last values.
HarmonicRecordStatus readHarmonicRecord(platform::InputFile& file, double portIndex, double scale,
                                        double textOffset, shell::PortDetails& details,
                                        engine::HarmonicSet& set,
                                        const std::function<void(const std::string&)>& recordPassed);

// Hemisphere letters, degrees and minutes of the latitude and longitude.
void derivePosition(shell::PortDetails& details);

// countryName := the name of the last of the first `count` country entries whose code equals
// countryCode; empty when none does.
void findCountryName(shell::PortDetails& details, const engine::OneBasedTable<std::int16_t>& codes,
                     const engine::OneBasedTable<std::string>& names, double count);

}  // namespace portdata
