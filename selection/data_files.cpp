#include "selection/data_files.h"

#include "portdata/constituent_file.h"
#include "portdata/country_file.h"
#include "portdata/data_paths.h"
#include "portdata/port_list.h"
#include "selection/data_file_retry.h"

namespace selection {

static_assert(portdata::CountryCodePlaces == shell::CountryCodePlaces);
static_assert(portdata::MaxPorts == shell::StartupPortListSize);

void loadConstituentFile(shell::Machine& machine, shell::SessionState& state) {
  state.constituents = portdata::readConstituentFile(machine.files, state.dataDirectory);
}

void loadCountryFile(shell::Machine& machine, shell::SessionState& state, double& recordCounter) {
  readWithRetry(machine, state, shell::ErrorContext::CountryFile, portdata::CountryFileName, recordCounter,
                [&](const std::string& directory) {
                  portdata::CountryTable table = portdata::readCountryFile(machine.files, directory, recordCounter);
                  state.countryCodes = std::move(table.codes);
                  state.countryNames = std::move(table.names);
                  state.countryCount = table.count;
                });
}

void loadPortList(shell::Machine& machine, shell::SessionState& state, double& recordCounter) {
  readWithRetry(machine, state, shell::ErrorContext::PortDataFile, portdata::PortFileName, recordCounter,
                [&](const std::string& directory) {
                  portdata::PortList list = portdata::readPortFile(machine.files, directory, recordCounter);
                  state.portNumbers = std::move(list.numbers);
                  state.portNames = std::move(list.names);
                  state.portCount = list.count;
                  state.portListSize = list.listSize;
                });
}

}  // namespace selection
