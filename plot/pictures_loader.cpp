#include <stdexcept>
#include <string>

#include "modules/module_entry.h"
#include "plot/pictures_module.h"

namespace plot {

namespace {

constexpr const char* ModuleName = "korvanel_pictures.so";

}  // namespace

const PictureWriters& loadPictureWriters() {
  std::string reasons;
  if (void* entry = modules::moduleEntry(modules::programFolder().value_or("."), ModuleName, PictureWritersSymbol, reasons))
    return *reinterpret_cast<PictureWritersEntry>(entry)();
  throw std::runtime_error("the pictures cannot be drawn: " + reasons);
}

}  // namespace plot
