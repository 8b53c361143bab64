#include "server/listen_address.h"

#include <arpa/inet.h>

#include <charconv>

#include "commands/command_error.h"

namespace server {

namespace {

constexpr int HighestPort = 65535;

bool isAddress(const std::string& host, int family) {
  unsigned char bytes[sizeof(in6_addr)];
  return ::inet_pton(family, host.c_str(), bytes) == 1;
}

[[noreturn]] void refuse(const std::string& text, const std::string& why) {
  throw commands::CommandError("--listen needs HOST:PORT (such as 127.0.0.1:8080, [::1]:8080 or localhost:0), not \"" +
                               text + "\": " + why);
}

}  // namespace

ListenAddress parseListenAddress(const std::string& text) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos) refuse(text, "no port");
  ListenAddress a;
  a.host = text.substr(0, colon);
  const std::string port = text.substr(colon + 1);
  const bool bracketed = a.host.size() >= 2 && a.host.front() == '[' && a.host.back() == ']';
  if (bracketed) a.host = a.host.substr(1, a.host.size() - 2);
  const bool known = bracketed ? isAddress(a.host, AF_INET6) : (a.host == "localhost" || isAddress(a.host, AF_INET));
  if (!known) refuse(text, "the host must be an IPv4 address, an IPv6 address in brackets, or localhost");
  const auto r = std::from_chars(port.data(), port.data() + port.size(), a.port);
  if (port.empty() || r.ec != std::errc() || r.ptr != port.data() + port.size() || a.port < 0 || a.port > HighestPort)
    refuse(text, "the port must be 0 to 65535");
  return a;
}

}  // namespace server
