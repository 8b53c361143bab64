// The screen written to files: the text grid as a dump, the pixels as a PNG (through the
// screenshot module).
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include "modules/module_entry.h"
#include "platform/console.h"
#include "platform/frontends.h"
#include "platform/screenshot_module.h"

namespace platform {

namespace {

constexpr const char* ModuleName = "korvanel_screenshots.so";
constexpr int PaletteEntries = 16;

}  // namespace

// A 16-entry palette image, one index per pixel, the palette in 8-bit levels: the same pixels
// as the RGB image at a fraction of its cost.
void writeScreenshot(const Console& console, const std::filesystem::path& file) {
  std::array<std::uint8_t, PaletteEntries * 3> colormap{};
  for (int a = 0; a < PaletteEntries; ++a) {
    const Rgb6 level = console.palette(a);
    colormap[a * 3] = levelTo8Bit(level.red);
    colormap[a * 3 + 1] = levelTo8Bit(level.green);
    colormap[a * 3 + 2] = levelTo8Bit(level.blue);
  }
  std::vector<std::uint8_t> indices(console.pixels());
  for (std::uint8_t& index : indices) index &= 15;
  std::string reasons;
  void* entry = modules::moduleEntry(modules::programFolder().value_or("."), ModuleName, WritePalettePngSymbol, reasons);
  if (!entry) throw std::runtime_error("cannot write screenshot " + file.string() + ": " + reasons);
  char error[256] = "";
  if (reinterpret_cast<KorvanelWritePalettePng>(entry)(file.c_str(), ScreenWidth, ScreenHeight, indices.data(),
                                                       colormap.data(), PaletteEntries, error, sizeof error) != 0)
    throw std::runtime_error("cannot write screenshot " + file.string() + ": " + error);
}

void writeScreenDump(const Console& console, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  out << console.screenDump();
  out.close();
  if (!out) throw std::runtime_error("cannot write screen dump " + file.string());
}

}  // namespace platform
