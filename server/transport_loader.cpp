#include "server/transport_loader.h"

#include <string>

#include "modules/module_entry.h"

namespace server {

namespace {

constexpr const char* ModuleName = "korvanel_httpd.so";
constexpr int CannotServe = 1;

}  // namespace

int runTransport(const ServeSettings& settings, const Handler& site, std::ostream& out, std::ostream& log) {
  std::string reasons;
  // The module stays loaded after the transport returns: its threads are gone, not its code.
  if (void* entry = modules::moduleEntry(modules::programFolder().value_or("."), ModuleName, ServeEntry, reasons))
    return reinterpret_cast<ServeFunction>(entry)(settings, site, out, log);
  log << "korvanel serve: the server cannot start: " << reasons << "\n";
  return CannotServe;
}

}  // namespace server
