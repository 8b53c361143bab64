#include "selection/harmonic_constants.h"

#include <memory>
#include <string>

#include "portdata/data_paths.h"
#include "portdata/country_file.h"
#include "portdata/harmonic_record.h"
#include "selection/port_position.h"
#include "shell/error_handling.h"
#include "shell/frame.h"

namespace selection {

namespace {

// The running display of passed records is cleared with this many blanks first.
constexpr std::size_t PassedNumberWidth = 11;

// Row 28 lies inside the frame and left of the chooser's rule, under the port list.
void tellIncomplete(shell::Machine& machine, shell::SessionState& state, portdata::HarmonicRecordStatus status) {
  auto& con = machine.console;
  shell::printInColour(con, 28, 5,
                       status == portdata::HarmonicRecordStatus::Missing ? "No harmonic constants found. Press any key."
                                                               : "Harmonic constants incomplete. Press any key.",
                       15);
  // Any key will do, also one whose trap is still armed.
  state.pendingKey = 0;
  while (con.readKey().empty() && state.pendingKey == 0) con.idle();
  state.pendingKey = 0;
}

}  // namespace

void loadHarmonicConstants(shell::Machine& machine, shell::SessionState& state) {
  auto& con = machine.console;
  shell::guarded(machine, state, [&] {
    const std::string name = state.portNames.at(state.portIndex);
    state.portNames.recreate(shell::StartupPortListSize);
    state.portNames.at(state.portIndex) = name;
  });
  shell::printInColour(con, 22, 54, "PLEASE WAIT", 15);
  shell::printInColour(con, 23, 54, "Loading data.", 15);

  engine::HarmonicSet& set = state.harmonics;
  set.heightAmplitude.fill(0);
  set.heightPhase.fill(0);
  set.eventAmplitude.fill(0);
  set.eventPhase.fill(0);

  std::unique_ptr<platform::InputFile> file;
  shell::guarded(machine, state, [&] {
    file = machine.files.openInput(portdata::dataFilePath(state.dataDirectory, portdata::HarmonicFileName),
                                   portdata::HarmonicFileLimit);
  });
  con.printAt(25, 54, "Port Number");
  con.printAt(26, 54, std::string(PassedNumberWidth, ' '));

  // The header fields a damaged record does not reach keep the previous port's values.
  shell::PortDetails& details = state.portDetails;
  portdata::PortHeader header{details.countryCode, details.latitude, details.longitude, details.timeZone};
  auto status = portdata::HarmonicRecordStatus::Missing;
  if (file) {
    status = portdata::readHarmonicRecord(*file, state.portIndex, header, set,
                                          [&](const std::string& number) { con.printAt(26, 54, number); });
  }
  details.countryCode = header.countryCode;
  details.latitude = header.latitude;
  details.longitude = header.longitude;
  details.timeZone = header.timeZone;
  details.countryName = portdata::countryName(state.countryCodes, state.countryNames, state.countryCount,
                                              details.countryCode);
  derivePosition(details);
  file.reset();

  if (status != portdata::HarmonicRecordStatus::Complete) tellIncomplete(machine, state, status);
}

}  // namespace selection
