#pragma once
// Where `korvanel serve --listen HOST:PORT` listens.
#include <string>

namespace server {

inline constexpr const char* DefaultListen = "127.0.0.1:8080";

struct ListenAddress {
  std::string host;  // an IPv4 or IPv6 address (without brackets), or "localhost"
  int port = 0;      // 0: any free port
};

// "127.0.0.1:8080", "[::1]:0", "localhost:8080", "0.0.0.0:80".  commands::CommandError for
// anything else.
ListenAddress parseListenAddress(const std::string& text);

}  // namespace server
