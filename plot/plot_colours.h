#pragma once
// The plot's colours.  Night, twilight and day are three distinct greys in luminance, and the
// curve, the marks and the lines are dark, so the plot still reads on a black-and-white printer.
#include <cairo.h>

namespace plot {

struct Colour {
  double red = 0, green = 0, blue = 0;
};

namespace colours {
inline constexpr Colour Night{0.70, 0.74, 0.83};
inline constexpr Colour Twilight{0.86, 0.88, 0.94};
inline constexpr Colour Day{1, 1, 1};
inline constexpr Colour Curve{0.02, 0.17, 0.45};
inline constexpr Colour Ink{0, 0, 0};
inline constexpr Colour Grid{0.55, 0.57, 0.62};
inline constexpr Colour Midnight{0.25, 0.27, 0.33};
inline constexpr Colour Datum{0, 0, 0};
inline constexpr Colour Draught{0.55, 0.05, 0.05};
inline constexpr Colour DraughtHatch{0.62, 0.30, 0.30};
inline constexpr Colour Now{0.85, 0.25, 0};
}  // namespace colours

inline void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.red, c.green, c.blue); }

}  // namespace plot
