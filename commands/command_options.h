#pragma once
// What the commands were asked, as typed (checked by the commands themselves, so that every
// bad value gets the same kind of message).
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "forecast/forecast.h"

namespace commands {

// What a command needs from outside: where the bundled data is, the streams, and the time.
struct Environment {
  std::filesystem::path resourceDirectory;
  std::ostream& out;
  std::ostream& err;
  forecast::UtcSeconds now = 0;
  forecast::CivilDate today;
};

struct DataOption {
  std::optional<std::filesystem::path> directory;  // --data DIR
};

struct PortsOptions {
  std::optional<std::string> text;
  std::optional<std::string> near;
  std::optional<std::string> country;
  std::string format = "text";  // text or json
  DataOption data;
};

struct ForecastOptions {
  bool heights = false;  // the heights command, else tides
  std::optional<std::string> port, near, from, days, to, step;
  std::string format = "text";
  std::string method = "precise";
  std::string units = "m";
  std::string paper = "a4";  // tides --format pdf
  bool utc = false, local = false;
  DataOption data;
};

}  // namespace commands
