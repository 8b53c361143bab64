#pragma once
// The formats a forecast is written in.  Each writer is a pure function of the forecast: the
// command line and the server send exactly these bytes.  A forecast with heights
// (request.wantHeights) is written as its samples, otherwise as its high and low waters with
// each day's almanac.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forecast/forecast.h"
#include "forecast/output_buffer.h"

namespace forecast {

enum class Format { Text, Csv, Json, Ics };

// Aligned columns for a person, under a heading naming port, position, datum, zone and method.
std::string textFormat(const Forecast& f);
// RFC 4180: a header row, then one event or sample per row.
std::string csvFormat(const Forecast& f);
// One JSON document; the schema is in docs/forecast-json.md.
std::string jsonFormat(const Forecast& f);
// The same bytes written into `out`, which a long output leaves in chunks.
void writeText(const Forecast& f, OutputBuffer& out);
void writeCsv(const Forecast& f, OutputBuffer& out);
void writeJson(const Forecast& f, OutputBuffer& out);

// RFC 5545, one VEVENT per high and low water; `stamp` is the DTSTAMP (when it was made).
std::string icsFormat(const Forecast& f, UtcSeconds stamp);
void writeIcs(const Forecast& f, UtcSeconds stamp, OutputBuffer& out);

// A list of ports as one JSON document (docs/forecast-json.md): each port as a forecast gives
// it, with its distance when the list is by position.
struct ListedPort {
  const PortInfo* port = nullptr;
  std::optional<double> distanceKm;
};
std::string portsJson(const std::vector<ListedPort>& ports);

// "text", "csv", "json", "ics"; nullopt for any other name.
std::optional<Format> formatNamed(std::string_view name);

}  // namespace forecast
