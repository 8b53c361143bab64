// The graph screen drawn by the display code on a headless console.  The session is filled
// the way the interactive road fills it (F1 reads the same files, F2 steps the same options,
// F3 computes the same results), so the picture is the screen's own, pixel for pixel.
#include "commands/graph_screen.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "display/results.h"
#include "display/tide_graph.h"
#include "engine/calendar.h"
#include "engine/sample_layout.h"
#include "forecast/make_forecast.h"
#include "options/option_steps.h"
#include "platform/frontends.h"
#include "platform/headless_frontend.h"
#include "portdata/readers.h"
#include "portdata/port_list.h"
#include "prediction/prediction_run.h"
#include "selection/port_position.h"
#include "shell/palettes.h"
#include "shell/session_state.h"

namespace commands {

void checkScreenGraphRequest(const ScreenGraphRequest& r) {
  if (r.days < 1 || r.days > engine::MaxDayCount) throw std::invalid_argument("the graph screen shows 1 to 3 days");
  if (r.windowHours != 6 && r.windowHours != 12 && r.windowHours != 18 && r.windowHours != 24)
    throw std::invalid_argument("the graph screen's window is 6, 12, 18 or 24 hours");
  if (r.daylightKeyPresses < 0 || r.daylightKeyPresses > 2)
    throw std::invalid_argument("--daylight is 0, 1 or 2 presses of the graph's D key");
  // The options screen sets the draught in tenths.
  const double most = r.units == forecast::Units::Feet ? MaxScreenDraughtFeet : MaxScreenDraughtMetres;
  if (r.draught && !(std::lround(*r.draught * 10) >= 1 && *r.draught <= most)) {
    char message[64];
    std::snprintf(message, sizeof message, "the screen's draught is 0.1 to %.1f in the unit shown", most);
    throw std::invalid_argument(message);
  }
}

namespace {

// F1: the chosen port's constants, details and list entries, as the chooser leaves them.
void loadPort(const platform::DosFileSystem& files, const ScreenGraphRequest& r, shell::SessionState& state) {
  const std::string& directory = r.port.directory;
  state.dataDirectory = directory;
  state.constituents = portdata::readConstituentFile(files, directory);
  const portdata::CountryTable countries = portdata::readCountryFile(files, directory);
  const portdata::PortList ports = portdata::readPortFile(files, directory);
  const double index = static_cast<double>(portdata::placeOfPort(ports, r.port.number));
  if (index == 0) throw std::runtime_error("port " + r.port.number + " is not in the port list of " + directory);
  state.portNumbers = ports.numbers;
  state.portNames = ports.names;
  state.portCount = ports.count;
  state.portListSize = ports.listSize;
  state.portIndex = index;

  const portdata::HarmonicRecord record = portdata::readHarmonicRecord(files, directory, index);
  if (record.status != portdata::HarmonicRecordStatus::Complete)
    throw std::runtime_error("the harmonic constants of port " + r.port.number + " in " + directory +
                             " are missing or damaged");
  state.harmonics = record.harmonics;
  shell::PortDetails& details = state.portDetails;
  details.countryCode = record.header.countryCode;
  details.latitude = record.header.latitude;
  details.longitude = record.header.longitude;
  details.timeZone = record.header.timeZone;
  details.countryName = portdata::countryName(countries, details.countryCode);
  selection::derivePosition(details);
  state.portChosen = 1;
}

// F2: the options as the options screen's own steps leave them.
void setOptions(const ScreenGraphRequest& r, shell::SessionState& state) {
  shell::PredictionOptions& o = state.options;
  if (r.units == forecast::Units::Feet) options::toggleUnits(o);
  o.graphWindowHours = r.windowHours;
  o.dayCount = r.days;
  o.predictionDate = {static_cast<double>(r.from.day), static_cast<double>(r.from.month),
                      static_cast<double>(r.from.year)};
  o.leapYear = engine::leapYearFlag(r.from.year);
  o.dateChosen = 1;
  if (r.draught) {
    const long tenths = std::lround(*r.draught * 10);
    for (long i = 0; i < tenths; ++i) options::stepDraught(o, options::Direction::Right);
  }
}

// The precise heights in the screen's samples: every 10 minutes from 00:00 of day 1.
void usePreciseHeights(const ScreenGraphRequest& r, shell::SessionState& state) {
  forecast::Request request;
  request.from = r.from;
  request.days = r.days;
  request.method = forecast::Method::Precise;
  request.wantHeights = true;
  request.stepMinutes = engine::SampleMinutes;
  const forecast::Forecast f = forecast::makeForecast(state.constituents, state.harmonics, r.port, request);
  const auto samples = static_cast<std::size_t>(engine::sampleCount(r.days));
  for (std::size_t k = 0; k < f.heights.size() && k < samples; ++k)
    state.results.heights.at(static_cast<double>(k + 1)) = f.heights[k].height;
}

}  // namespace

void writeScreenGraph(const platform::DosFileSystem& files, const ScreenGraphRequest& request,
                      const std::filesystem::path& png) {
  checkScreenGraphRequest(request);
  platform::HeadlessFrontend frontend({});
  platform::Console console(frontend, nullptr, platform::SystemDate{request.from.month, request.from.day, request.from.year});
  console.setGraphicsMode();
  shell::setPalette(console, shell::StartupPalette);

  shell::SessionState state;
  shell::initialiseSession(state, console);
  loadPort(files, request, state);
  setOptions(request, state);
  prediction::computeResults(state, nullptr);
  if (request.method == forecast::Method::Precise) usePreciseHeights(request, state);

  display::setUpGraph(state);
  for (int press = 0; press <= request.daylightKeyPresses; ++press) {
    if (press > 0) state.daylightMode = 3 - state.daylightMode;  // as the D key does
    display::drawGraphScreen(console, state);
  }
  platform::writeScreenshot(console, png);
}

}  // namespace commands
