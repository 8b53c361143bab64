#pragma once
// The tide graph screen as a picture: the interactive program's own graph drawing, on a
// headless console, for a port and options given on the command line.
#include <filesystem>
#include <optional>
#include <string>

#include "forecast/forecast.h"
#include "platform/dos_file_system.h"

namespace commands {

struct ScreenGraphRequest {
  forecast::PortInfo port;  // its directory is the DOS path of the data directory
  forecast::CivilDate from;
  int days = 1;            // 1 .. 3
  int windowHours = 24;    // 6, 12, 18 or 24
  int daylightKeyPresses = 0;   // the graph's D key pressed so many times after it was drawn
  std::optional<double> draught;  // in the unit shown, tenths
  forecast::Units units = forecast::Units::Metres;
  forecast::Method method = forecast::Method::Faithful;
};

inline constexpr double MaxScreenDraughtMetres = 99.9, MaxScreenDraughtFeet = 327.6;

// std::invalid_argument for settings the screen cannot show.
void checkScreenGraphRequest(const ScreenGraphRequest& request);

// Writes the 640 x 480 PNG of the graph as the screen shows it right after F3.  The faithful
// method is the screens' prediction itself; the precise method draws the same screen from the
// precise heights.  Throws std::invalid_argument for settings the screen cannot show,
// platform::DosError for data files that cannot be read, std::runtime_error for a damaged
// record.
void writeScreenGraph(const platform::DosFileSystem& files, const ScreenGraphRequest& request,
                      const std::filesystem::path& png);

}  // namespace commands
