#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "plot/pictures_module.h"

namespace plot {

namespace {

constexpr const char* ModuleName = "korvanel_pictures.so";

std::filesystem::path programFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(".") : self.parent_path();
}

}  // namespace

const PictureWriters& loadPictureWriters() {
  const std::filesystem::path folder = programFolder();
  std::string reasons;
  for (const std::filesystem::path& file : {folder / ModuleName, folder / KORVANEL_INSTALLED_MODULES / ModuleName}) {
    // Loading it again only counts up: the first load stays for the rest of the run.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      reasons += std::string(reasons.empty() ? "" : "; ") + ::dlerror();
      continue;
    }
    if (auto entry = reinterpret_cast<PictureWritersEntry>(::dlsym(module, PictureWritersSymbol))) return *entry();
    reasons += std::string(reasons.empty() ? "" : "; ") + file.string() + " is not the pictures module";
  }
  throw std::runtime_error("the pictures cannot be drawn: " + reasons);
}

}  // namespace plot
