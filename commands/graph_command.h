#pragma once
// The pictures of the commands: `korvanel graph`, the tide graph screen as a 640 x 480 PNG
// (--screen) and the tide plot of 1 to 366 days as SVG, PNG or PDF (--out); and the printed
// table of `korvanel tides --format pdf`.
#include <optional>
#include <string>

#include "commands/command_options.h"

namespace CLI {
class App;
}

namespace commands {

struct GraphOptions {
  std::optional<std::string> port, near, from, days, window, daylight, draught, size, screen, out;
  std::string method = "precise";
  std::string units = "m";
  bool utc = false, local = false;
  DataOption data;
};

// Adds the command and its options to the command line.
CLI::App* addGraphCommand(CLI::App& app, GraphOptions& options);

// Writes the pictures asked for; CommandError for bad input or a file that cannot be written.
// What was written is named on env.err.
void runGraphCommand(const GraphOptions& options, Environment& env);

// The month pages of the forecast's tides on "a4" or "letter" paper.
std::string tideTablePdf(const forecast::Forecast& f, const std::string& paper);

}  // namespace commands
