#pragma once
// What passes between the site (the pages and the API, in the program) and the HTTP transport
// (the module korvanel_httpd.so, which alone links the HTTP library): plain requests and
// responses, and the site behind an interface whose calls go through its virtual table, so
// that the module needs no symbol of the program.
#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace server {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method;      // "GET", "HEAD", ...
  std::string path;        // decoded, without the query
  Fields params;           // the query's name=value pairs, decoded, in order (repeats kept)
  std::string ifNoneMatch; // the If-None-Match header, "" when absent
};

struct HttpResponse {
  int status = 200;
  std::string contentType;  // with its charset for text
  std::string body;
  Fields headers;           // besides Content-Type and the site's common headers
};

class Handler {
 public:
  virtual ~Handler() = default;
  // Must be safe to call from several threads at once.
  virtual HttpResponse handle(const HttpRequest& request) const = 0;
  // Headers every response carries, the transport's own error responses included.
  virtual Fields commonHeaders() const = 0;
  // The body and type of the transport's own error responses (a malformed request, a request
  // too large).
  virtual HttpResponse transportError(int status) const = 0;
};

// How the transport listens and what it bounds.
struct ServeSettings {
  std::string host;
  int port = 0;                     // 0: any free port
  std::size_t workers = 16;         // threads answering requests
  std::size_t queuedConnections = 256;  // accepted connections waiting for a worker, at most
  std::chrono::seconds readTimeout{5}, writeTimeout{5}, keepAliveTimeout{5};  // each read, write, wait
  // A request's line and headers must come in within headDeadline of its start, however they
  // trickle; the whole exchange, answer included, takes at most exchangeDeadline.
  std::chrono::seconds headDeadline{5}, exchangeDeadline{60};
  std::size_t maxBodyBytes = 8192;  // the server takes no uploads: a body is refused above this
};

// The transport's entry point, looked up by this name in the module.  Listens until SIGINT or
// SIGTERM, then finishes the requests in flight.  Writes "Listening on http://HOST:PORT/" to
// `out` once it listens and one line per request to `log`.  Returns 0 after a clean stop, 1
// when it could not listen (the reason on `log`).
using ServeFunction = int (*)(const ServeSettings& settings, const Handler& site, std::ostream& out, std::ostream& log);
inline constexpr const char* ServeEntry = "korvanel_serve";

}  // namespace server
