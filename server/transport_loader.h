#pragma once
// Runs the HTTP transport from its module, korvanel_httpd.so, beside the binary (a build) or
// in its installed place.
#include <ostream>

#include "server/handler.h"

namespace server {

// The transport's exit status (0 after a clean stop, 1 when it could not listen); 1 with the
// reason on `log` when the module cannot be loaded.
int runTransport(const ServeSettings& settings, const Handler& site, std::ostream& out, std::ostream& log);

}  // namespace server
