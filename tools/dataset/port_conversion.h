#pragma once
// Turns a source station into one port of the data set: amplitudes to millimetres, phases moved
// from the source's constituent definitions to the table's and referred to the port's zone time,
// position to degrees x 100 + minutes, the time zone to hours x 100 + minutes to add to local
// time for UT.  Constituents the table lacks are dropped and reported.
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/constituents/constituent_list.h"
#include "tools/datafiles/datafiles_writer.h"
#include "tools/dataset/source_station.h"

namespace dataset {

// Input the builder cannot turn into a sound port; the message names the station.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DroppedConstituent {
  std::string name;
  double amplitudeMm = 0;
};

struct ConvertedPort {
  SourceStation station;
  datafiles::PortConstants constants;  // numberText is given when the ports are numbered
  std::vector<DroppedConstituent> dropped;
};

// The date at which two definitions of one spectral line are compared (they differ only by
// slowly varying nodal terms): 1 July 2026.
inline constexpr double DefaultReferenceDay = 1.0, DefaultReferenceMonth = 7.0, DefaultReferenceYear = 2026.0;

struct ConversionContext {
  const std::vector<constituents::TableEntry>& table;
  const std::vector<constituents::SourceAlias>& aliases;
  double referenceDayNumber;
};

ConvertedPort convertStation(const SourceStation& station, const ConversionContext& context);

}  // namespace dataset
