// The HTTP transport: listens, bounds what a client can hold, and hands every request to the
// site.  Built as the module korvanel_httpd.so, the only code that links the HTTP library, so
// that the other commands never load it.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "server/handler.h"
#include "server/httpd/bounded_queue.h"
#include "server/httpd/bounded_server.h"
#include "server/httpd/request_log.h"
#include "server/httpd/stop_signals.h"

namespace httpd {

namespace {

// Each connection answers this many requests at most before the next waiting one gets its turn.
constexpr std::size_t RequestsPerConnection = 20;

httplib::Headers headersOf(const server::Fields& fields) {
  httplib::Headers headers;
  for (const auto& [name, value] : fields) headers.emplace(name, value);
  return headers;
}

void send(const server::HttpResponse& from, httplib::Response& res) {
  res.status = from.status;
  for (const auto& [name, value] : from.headers) res.set_header(name, value);
  if (from.status == 304 || from.contentType.empty()) return;
  res.set_content(from.body, from.contentType);
}

server::HttpRequest requestOf(const httplib::Request& req) {
  server::HttpRequest r;
  r.method = req.method;
  r.path = req.path;
  for (const auto& [name, value] : req.params) r.params.emplace_back(name, value);
  r.ifNoneMatch = req.get_header_value("If-None-Match");
  return r;
}

// SO_REUSEADDR so that a restart is not refused while old connections linger, and nothing
// more: port sharing would let a second server start on a port already in use.
void socketOptions(socket_t sock) {
  const int yes = 1;
  ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string urlHost(const std::string& host) {
  return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

void configure(httplib::Server& svr, const server::ServeSettings& s, const server::Handler& site, RequestLog& log) {
  svr.new_task_queue = [&s] { return new BoundedQueue(s.workers, s.queuedConnections); };
  svr.set_socket_options(socketOptions);
  // Headers and body go out in separate writes: without this each answer waits for the
  // client's delayed acknowledgement (40 ms on Linux).
  svr.set_tcp_nodelay(true);
  svr.set_read_timeout(s.readTimeout);
  svr.set_write_timeout(s.writeTimeout);
  svr.set_keep_alive_timeout(s.keepAliveTimeout.count());
  svr.set_keep_alive_max_count(RequestsPerConnection);
  svr.set_payload_max_length(s.maxBodyBytes);
  svr.set_default_headers(headersOf(site.commonHeaders()));

  const auto answer = [&site](const httplib::Request& req, httplib::Response& res) { send(site.handle(requestOf(req)), res); };
  svr.Get(".*", answer);
  svr.Post(".*", answer);
  svr.Put(".*", answer);
  svr.Patch(".*", answer);
  svr.Delete(".*", answer);
  svr.Options(".*", answer);

  svr.set_pre_routing_handler([&log](const httplib::Request&, httplib::Response&) {
    log.started();
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // The library's own refusals (a malformed or oversized request, an unknown method) get the
  // site's error body; the site's answers keep theirs.
  svr.set_error_handler(httplib::Server::HandlerWithResponse(
      [&site](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        send(site.transportError(res.status), res);
        return httplib::Server::HandlerResponse::Handled;
      }));
  svr.set_exception_handler([&site](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    send(site.transportError(500), res);
  });
  svr.set_logger([&log](const httplib::Request& req, const httplib::Response& res) {
    log.finished(req.method, req.target, res.status);
  });
}

}  // namespace

}  // namespace httpd

extern "C" int korvanel_serve(const server::ServeSettings& s, const server::Handler& site, std::ostream& out,
                              std::ostream& log) {
  httpd::RequestLog requestLog(log);
  httpd::BoundedServer svr(httpd::StreamLimits{s.readTimeout, s.writeTimeout, s.headDeadline, s.exchangeDeadline});
  httpd::configure(svr, s, site, requestLog);
  const httpd::StopSignals stopSignals(svr, log);

  errno = 0;
  const int port = s.port == 0 ? svr.bind_to_any_port(s.host) : (svr.bind_to_port(s.host, s.port) ? s.port : -1);
  if (port < 0) {
    const int error = errno;
    log << "korvanel serve: cannot listen on " << httpd::urlHost(s.host) << ":" << s.port << ": "
        << (error ? std::strerror(error) : "the address is in use or not one of this machine's") << "\n";
    return 1;
  }
  out << "Listening on http://" << httpd::urlHost(s.host) << ":" << port << "/" << std::endl;
  const bool clean = svr.listen_after_bind();
  log << (clean ? "Stopped\n" : "korvanel serve: the listening socket failed\n") << std::flush;
  return clean ? 0 : 1;
}
