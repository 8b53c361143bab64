#include "shell/palettes.h"

namespace shell {

void setPalette(platform::Console& console, std::span<const PaletteEntry> palette) {
  for (const PaletteEntry& e : palette) console.setPalette(e.attribute, e.colour.red, e.colour.green, e.colour.blue);
}

}  // namespace shell
