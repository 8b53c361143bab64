#pragma once
// The port index PORTS.TXT: every port of a data directory with what the binary files do not
// hold (country name, decimal position, datum, IANA zone, source, licence).  UTF-8 CSV (RFC 4180)
// whose first line names the columns; the index of a whole drive (C:\PORTS.TXT) has one more
// last column, the data directory each port's constants are in.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "forecast/forecast.h"

namespace portdata {

inline constexpr std::string_view PortIndexHeader =
    "number,name,country,latitude,longitude,zone,datum,timezone,source,station,licence";
inline constexpr std::string_view WorldIndexHeader =
    "number,name,country,latitude,longitude,zone,datum,timezone,source,station,licence,directory";
inline constexpr std::string_view PortIndexFileName = "PORTS.TXT";

// Far beyond any real index (ten thousand ports take about 1.5 MB): a larger file is not one.
inline constexpr std::uintmax_t MaxPortIndexBytes = 64u << 20;

// What is wrong with an index, in one line naming the file and line.
struct PortIndexError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Calls `record` with the fields of each record of an RFC 4180 text (CRLF or LF line ends; a
// final line end is optional) and the record's number from 1; the fields are valid only during
// the call.  Throws PortIndexError (without a file name) for an unterminated quote or a quote
// inside an unquoted field.
void forEachCsvRecord(std::string_view text,
                      const std::function<void(std::vector<std::string>& fields, std::size_t number)>& record);

// The ports of an index text.  Ports of an index without the directory column get
// `directory`.  `source` names the text in error messages.
std::vector<forecast::PortInfo> parsePortIndex(std::string_view text, const std::string& directory,
                                               const std::string& source);
// The lines of a text, the last one with or without its line end: the most records it holds.
std::size_t lineCount(std::string_view text);

// The same, appended to `ports` (which may hold the ports of other directories).
void appendPortIndex(std::string_view text, const std::string& directory, const std::string& source,
                     std::vector<forecast::PortInfo>& ports);

// Reads an index file (refusing anything but a regular file of plausible size).
std::vector<forecast::PortInfo> readPortIndex(const std::filesystem::path& file, const std::string& directory);

// Zone as the data files give it (signed hours x 100 + minutes to add to local time for UT) to
// the zone's offset east of UTC in minutes: 800 -> -480, -530 -> 330.  False when the minutes
// part is 60 or more or the zone lies beyond 14 hours.
bool zoneMinutesEast(long zone, int& minutesEast);

}  // namespace portdata
