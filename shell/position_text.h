#pragma once
// A port's position as the screens and the printed headings show it.
#include <string>
#include <string_view>

#include "shell/session_state.h"

namespace shell {

// " 51 30 N": degrees and minutes through "###", then the hemisphere.
std::string latitudeText(const PortDetails& port);
// "   1 15 W": degrees through "####", minutes through minutesPicture, then the hemisphere.
std::string longitudeText(const PortDetails& port, std::string_view minutesPicture = "###");
// "LAT 51 30 N  LONG   1 15 W", on the main menu and above the graph.
std::string positionText(const PortDetails& port);

}  // namespace shell
