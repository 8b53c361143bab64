#include "server/httpd/request_log.h"

#include <cstdio>
#include <ctime>

namespace httpd {

namespace {

constexpr std::size_t LongestTargetLogged = 300;

std::string printable(const std::string& target) {
  std::string text;
  for (unsigned char c : target.substr(0, LongestTargetLogged)) {
    if (c <= ' ' || c >= 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      text += escaped;
    } else {
      text += static_cast<char>(c);
    }
  }
  if (target.size() > LongestTargetLogged) text += "...";
  return text.empty() ? "-" : text;
}

}  // namespace

std::string logLine(std::chrono::system_clock::time_point when, const std::string& method, const std::string& target,
                    int status, long milliseconds) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char time[32];
  std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(time) + " " + (method.empty() ? "-" : printable(method)) + " " + printable(target) + " " +
         std::to_string(status) + " " + std::to_string(milliseconds) + " ms\n";
}

void RequestLog::started() {
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  starts_[std::this_thread::get_id()] = now;
}

void RequestLog::finished(const std::string& method, const std::string& target, int status) {
  const auto now = std::chrono::steady_clock::now();
  long milliseconds = 0;
  std::lock_guard lock(mutex_);
  // A request refused before it was read whole (malformed, too large) was never started.
  if (const auto start = starts_.find(std::this_thread::get_id()); start != starts_.end()) {
    milliseconds = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(now - start->second).count());
    starts_.erase(start);
  }
  out_ << logLine(std::chrono::system_clock::now(), method, target, status, milliseconds) << std::flush;
}

}  // namespace httpd
