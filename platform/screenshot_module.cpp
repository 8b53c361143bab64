// The screenshot module's entry point: a palette image written with libpng's simplified API.
#include <png.h>

#include <cstdio>

#include "platform/screenshot_module.h"

extern "C" __attribute__((visibility("default"))) int korvanel_write_palette_png(
    const char* file, int width, int height, const unsigned char* indices, const unsigned char* palette, int entries,
    char* error, std::size_t errorSize) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(entries);
  if (png_image_write_to_file(&image, file, 0, indices, width, palette)) return 0;
  std::snprintf(error, errorSize, "%s", image.message);
  return -1;
}
