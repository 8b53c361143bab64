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

// Writes the forecast the options ask for to env.out, in chunks as it is formatted; CommandError
// for bad input, before anything is written.  Notes (the nearest port's distance) go to
// env.err.  The caller flushes env.out and checks it.
void writeForecast(const ForecastOptions& options, Environment& env);

}  // namespace commands
