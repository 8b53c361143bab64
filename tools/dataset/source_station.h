#pragma once
// A tide station as a source gives it, before conversion to the program's units and definitions.
#include <string>
#include <vector>

namespace dataset {

struct SourceConstituent {
  std::string name;
  double amplitude = 0;  // metres
  double phase = 0;      // degrees, Greenwich (UTC) phase lag in the source's definition
};

struct SourceStation {
  std::string source;     // "noaa", "ticon", "tcd": selects the source's constituent definitions
  std::string sourceId;   // the station's id at its source
  int portNumber = 0;     // the port's number in every data directory; 0: numbered by the writer
  std::string sourceName; // the credit line of PORTS.TXT, e.g. "NOAA CO-OPS"
  std::string name;       // UTF-8
  int countryCode = 0;    // ISO 3166-1 numeric
  std::string countryName;
  double latitude = 0;    // decimal degrees, north positive
  double longitude = 0;   // decimal degrees, east positive
  double utcOffsetMinutes = 0;  // standard (not summer) local time minus UT
  double meanSeaLevel = 0;      // metres above the chart datum
  bool meanSeaLevelKnown = false;
  std::string timeZoneName;  // IANA, e.g. "Europe/London"
  std::string chartDatum;    // the datum heights are referred to: "LAT", "MLLW", ...
  std::string licence;    // "public domain", "CC-BY-4.0"
  std::string attribution;
  std::vector<SourceConstituent> constituents;
};

}  // namespace dataset
