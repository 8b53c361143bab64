#pragma once
// The high and low waters of `korvanel tides --format json`, read back for comparison.
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

struct JsonEvent {
  bool high = false;
  std::string date, time, height;  // "2026-04-15", "03:01", "4.90"
};

inline std::vector<JsonEvent> jsonEvents(const std::string& json) {
  std::vector<JsonEvent> events;
  const std::regex event("\"time\":\\s*\"(\\d{4}-\\d\\d-\\d\\d)T(\\d\\d:\\d\\d):\\d\\d[^\"]*\",\\s*"
                         "\"type\":\\s*\"(high|low)\",\\s*\"height\":\\s*(-?[0-9.]+)");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), event); it != std::sregex_iterator(); ++it) {
    char height[32];
    std::snprintf(height, sizeof height, "%.2f", std::stod((*it)[4]));
    events.push_back({(*it)[3] == "high", (*it)[1], (*it)[2], height});
  }
  return events;
}

}  // namespace testing_support
