#include "server/httpd/bounded_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace httpd {

namespace {

// How often a connection waiting for its next request looks whether the server stops.
constexpr int StopPollMilliseconds = 50;

}  // namespace

bool BoundedServer::nextRequestComes(const DeadlineStream& stream) const {
  if (stream.holdsBytes()) return svr_sock_ != INVALID_SOCKET;
  const socket_t sock = stream.socket();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
  while (svr_sock_ != INVALID_SOCKET && std::chrono::steady_clock::now() < end) {
    pollfd p{sock, POLLIN, 0};
    const int n = ::poll(&p, 1, StopPollMilliseconds);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
  return false;
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
  DeadlineStream stream(sock, limits_);
  bool answered = false;
  for (std::size_t left = keep_alive_max_count_; left > 0 && nextRequestComes(stream); --left) {
    stream.startRequest();
    bool closed = false;
    answered = process_request(stream, left == 1, closed, nullptr);
    if (!answered || closed) break;
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return answered;
}

}  // namespace httpd
