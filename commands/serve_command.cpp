#include "commands/serve_command.h"

#include <CLI/CLI.hpp>
#include <ctime>

#include "commands/data_source.h"
#include "server/listen_address.h"
#include "server/port_store.h"
#include "server/site.h"
#include "server/transport_loader.h"

namespace commands {

CLI::App* addServeCommand(CLI::App& app, ServeOptions& o) {
  CLI::App* c = app.add_subcommand(
      "serve", "A web server: a search page, a page per port with its plot and tide table, a JSON API "
               "(/api/openapi.json) and calendar feeds (/calendar/PORT.ics).  Stops on Ctrl-C or SIGTERM.");
  c->add_option("--listen", o.listen,
                "the address and port to listen on, HOST:PORT (default 127.0.0.1:8080, this machine only; "
                "port 0 takes a free one)")
      ->type_name("HOST:PORT");
  c->add_option("--data", o.data.directory,
                "the data directory to use (default: every data directory of drive C: and the bundled ones)")
      ->type_name("DIR");
  c->footer("Not for navigation: these are predictions from harmonic constants, not official tide tables.");
  return c;
}

int runServeCommand(const ServeOptions& o, Environment& env) {
  const server::ListenAddress address = server::parseListenAddress(o.listen);
  const server::PortStore store(openDataSource(o.data, env), o.data.directory.has_value());
  const server::Site site(store, [] { return static_cast<forecast::UtcSeconds>(std::time(nullptr)); });
  server::ServeSettings settings;
  settings.host = address.host;
  settings.port = address.port;
  return server::runTransport(settings, site, env.out, env.err);
}

}  // namespace commands
