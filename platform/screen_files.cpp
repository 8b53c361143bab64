// The screen written to files: the text grid as a dump, the pixels as a PNG.
#include <png.h>

#include <fstream>
#include <stdexcept>

#include "platform/console.h"
#include "platform/frontends.h"

namespace platform {

void writeScreenshot(const Console& console, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> rgb = console.rgbImage();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = ScreenWidth;
  image.height = ScreenHeight;
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), ScreenWidth * 3, nullptr))
    throw std::runtime_error("cannot write screenshot " + file.string() + ": " + image.message);
}

void writeScreenDump(const Console& console, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  out << console.screenDump();
  out.close();
  if (!out) throw std::runtime_error("cannot write screen dump " + file.string());
}

}  // namespace platform
