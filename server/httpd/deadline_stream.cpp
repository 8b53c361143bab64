#include "server/httpd/deadline_stream.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace httpd {

namespace {

void addressOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(service);
  }
}

}  // namespace

void DeadlineStream::startRequest() {
  start_ = Clock::now();
  deadline_ = start_ + limits_.headDeadline;
  answering_ = false;
}

bool DeadlineStream::ready(short events, std::chrono::milliseconds timeout) const {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
  const auto wait = std::min(timeout, left);
  if (wait.count() <= 0) return false;
  pollfd p{sock_, events, 0};
  int n;
  do {
    n = ::poll(&p, 1, static_cast<int>(wait.count()));
  } while (n < 0 && errno == EINTR);
  return n > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
}

bool DeadlineStream::is_readable() const { return taken_ < buffered_ || ready(POLLIN, limits_.readTimeout); }

bool DeadlineStream::is_writable() const { return ready(POLLOUT, limits_.writeTimeout); }

ssize_t DeadlineStream::read(char* ptr, size_t size) {
  if (taken_ == buffered_) {
    if (!ready(POLLIN, limits_.readTimeout)) return -1;
    ssize_t n;
    do {
      n = ::recv(sock_, buffer_, BufferSize, 0);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return n;
    buffered_ = static_cast<std::size_t>(n);
    taken_ = 0;
  }
  const std::size_t count = std::min(size, buffered_ - taken_);
  std::memcpy(ptr, buffer_ + taken_, count);
  taken_ += count;
  return static_cast<ssize_t>(count);
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
  if (!answering_) {
    // The request has been read: the rest of the exchange has the longer deadline.
    answering_ = true;
    deadline_ = start_ + limits_.exchangeDeadline;
  }
  if (!is_writable()) return -1;
  ssize_t n;
  do {
    n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
  return n;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressOf(address, length, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) addressOf(address, length, ip, port);
}

}  // namespace httpd
