#pragma once
// `korvanel serve`: the web server, with the pages, the API and the calendar feeds.
#include <optional>
#include <string>

#include "commands/command_options.h"
#include "server/listen_address.h"

namespace CLI {
class App;
}

namespace commands {

struct ServeOptions {
  std::string listen = server::DefaultListen;
  DataOption data;
};

// Adds the command and its options to the command line.
CLI::App* addServeCommand(CLI::App& app, ServeOptions& options);

// Serves until SIGINT or SIGTERM: 0 after a clean stop, 1 when it cannot listen;
// CommandError for a bad --listen or --data.
int runServeCommand(const ServeOptions& options, Environment& env);

}  // namespace commands
