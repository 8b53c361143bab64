#pragma once
// `korvanel tides` and `korvanel heights`: a forecast for one port, in one format.
#include <optional>
#include <string>

#include "commands/command_options.h"
#include "commands/data_source.h"

namespace commands {

// The port --port PORT or --near LAT,LON names (the nearest port's distance goes to env.err);
// CommandError when neither or both are given, or none matches.
const forecast::PortInfo& chosenPort(const std::optional<std::string>& port, const std::optional<std::string>& near,
                                     const DataSource& data, Environment& env);

// The bytes of the forecast the options ask for; CommandError for bad input.  Notes (the
// nearest port's distance) go to env.err.
std::string forecastOutput(const ForecastOptions& options, Environment& env);

}  // namespace commands
