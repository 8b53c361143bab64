#pragma once
// The server's log: one line per request, written whole.
#include <chrono>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <unordered_map>

namespace httpd {

// "2027-01-03T06:40:12Z GET /api/tides?port=0376 200 3 ms": UTC time, method, target as sent
// (control characters and blanks escaped, long targets shortened), status, milliseconds.
std::string logLine(std::chrono::system_clock::time_point when, const std::string& method, const std::string& target,
                    int status, long milliseconds);

// Times each request from when its headers were read (on the thread that answers it) to when
// its response was written.
class RequestLog {
 public:
  explicit RequestLog(std::ostream& out) : out_(out) {}
  void started();
  void finished(const std::string& method, const std::string& target, int status);

 private:
  std::ostream& out_;
  std::mutex mutex_;
  std::unordered_map<std::thread::id, std::chrono::steady_clock::time_point> starts_;
};

}  // namespace httpd
