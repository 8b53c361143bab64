// The screen written to files: the text grid as a dump, the pixels as a PNG.
#include <png.h>

#include <array>
#include <fstream>
#include <stdexcept>

#include "platform/console.h"
#include "platform/frontends.h"

namespace platform {

// A 16-entry palette image, one index per pixel, the palette in 8-bit levels: the same pixels
// as the RGB image at a fraction of its cost.
void writeScreenshot(const Console& console, const std::filesystem::path& file) {
  std::array<std::uint8_t, 16 * 3> colormap{};
  for (int a = 0; a < 16; ++a) {
    const Rgb6 level = console.palette(a);
    colormap[a * 3] = levelTo8Bit(level.red);
    colormap[a * 3 + 1] = levelTo8Bit(level.green);
    colormap[a * 3 + 2] = levelTo8Bit(level.blue);
  }
  std::vector<std::uint8_t> indices(console.pixels());
  for (std::uint8_t& index : indices) index &= 15;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = ScreenWidth;
  image.height = ScreenHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  if (!png_image_write_to_file(&image, file.c_str(), 0, indices.data(), ScreenWidth, colormap.data()))
    throw std::runtime_error("cannot write screenshot " + file.string() + ": " + image.message);
}

void writeScreenDump(const Console& console, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  out << console.screenDump();
  out.close();
  if (!out) throw std::runtime_error("cannot write screen dump " + file.string());
}

}  // namespace platform
