#pragma once
// The palettes the screens set, as data: which attribute shows which colour (6-bit levels).
#include <span>

#include "platform/console.h"

namespace shell {

struct PaletteEntry {
  int attribute;
  platform::Rgb6 colour;
};

// The dark blue behind every screen from the graphics mode on.
inline constexpr platform::Rgb6 BackgroundBlue{0, 0, 40};

// Set once by the start-up notice and kept for the whole run: black (1), the emblem's light
// bevel (3), a deep blue (6, also the graph's twilight) and the emblem's dark green (8) and
// brown-gold (11).
inline constexpr PaletteEntry StartupPalette[] = {
    {0, BackgroundBlue}, {1, {0, 0, 0}}, {3, {20, 21, 63}}, {6, {0, 0, 55}}, {8, {12, 22, 0}}, {11, {40, 30, 15}},
};

// The graph and the high and low water table: curve and border grey (7), zone bar outline red
// (12), draught green (2), readout white (15), datum magenta (5), below the draught bright
// green (10).  Attributes 6 and 9 keep their colours, so night (0), twilight (6) and daylight
// (9) show as three blues, and 1 stays black for the bar behind the port row.
inline constexpr PaletteEntry ChartPalette[] = {
    {0, BackgroundBlue}, {7, {42, 42, 42}}, {12, {63, 0, 0}},  {2, {0, 42, 0}},
    {15, {63, 63, 63}},  {5, {42, 0, 42}},  {10, {0, 63, 0}},
};

// The graph for monochrome screens (daylight mode 1): every drawing colour one grey on black.
inline constexpr PaletteEntry MonochromeChartPalette[] = {
    {0, {0, 0, 0}},     {5, {42, 42, 42}},  {7, {42, 42, 42}},  {12, {42, 42, 42}},
    {2, {42, 42, 42}},  {15, {42, 42, 42}}, {10, {42, 42, 42}},
};

void setPalette(platform::Console& console, std::span<const PaletteEntry> palette);

}  // namespace shell
