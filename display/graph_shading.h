#pragma once
// The graph's colours and its night, twilight and daylight shading.
#include "platform/console.h"
#include "shell/session_state.h"

namespace display {

inline constexpr int NightAttribute = 0, TwilightAttribute = 6, DaylightAttribute = 9;

// Sets the palette of the graph for state.daylightMode and, in mode 2, shades the plot.
void colourAndShadePlot(platform::Console& console, const shell::SessionState& state);

}  // namespace display
