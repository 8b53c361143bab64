#pragma once
// Screenshots are written by a module of their own (korvanel_screenshots.so), the only code that
// links libpng, so that libpng and zlib load only in the runs that take a screenshot.  Its
// boundary is plain C.
#include <cstddef>

extern "C" {

// Writes `width` x `height` palette indices (one byte a pixel, rows packed) and a palette of
// `entries` RGB triples (8 bits a level) as the PNG file `file`: 0, or -1 with libpng's reason
// in `error` (ended by NUL, cut to `errorSize`).
using KorvanelWritePalettePng = int (*)(const char* file, int width, int height, const unsigned char* indices,
                                        const unsigned char* palette, int entries, char* error, std::size_t errorSize);

}  // extern "C"

namespace platform {

inline constexpr const char* WritePalettePngSymbol = "korvanel_write_palette_png";

}  // namespace platform
