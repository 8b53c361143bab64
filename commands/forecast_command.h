#pragma once
// `korvanel tides` and `korvanel heights`: a forecast for one port, in one format.
#include "commands/command_options.h"

namespace commands {

// The bytes of the forecast the options ask for; CommandError for bad input.  Notes (the
// nearest port's distance) go to env.err.
std::string forecastOutput(const ForecastOptions& options, Environment& env);

}  // namespace commands
