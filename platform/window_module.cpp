// Loads the window frontend from its module, so that SDL and the libraries it pulls in load
// only when a window is to open.
#include <dlfcn.h>

#include <iostream>
#include <string>

#include "platform/frontends.h"

namespace platform {

namespace {

constexpr const char* ModuleName = "korvanel_window.so";

// What stands in for the window when its module cannot be loaded: no display to open.
class MissingWindow : public Frontend {
 public:
  bool openDisplay() override { return false; }
  void present(Console&) override {}
  void pollEvents(Console&) override {}
  void waitForInput(Console&) override { throw StopProgram{"no window"}; }
  void tone(double, double) override {}
};

}  // namespace

std::unique_ptr<Frontend> makeWindowFrontend(const std::filesystem::path& programFolder) {
  std::string reasons;
  // Beside the binary (a build tree), then where an installation puts it.
  for (const std::filesystem::path& file :
       {programFolder / ModuleName, programFolder / KORVANEL_INSTALLED_MODULES / ModuleName}) {
    // The module stays loaded for the rest of the run: its code is the frontend's.
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      reasons += std::string(reasons.empty() ? "" : "; ") + ::dlerror();
      continue;
    }
    if (auto factory = reinterpret_cast<WindowFrontendFactory>(::dlsym(module, WindowFrontendEntry)))
      return std::unique_ptr<Frontend>(factory());
    reasons += std::string(reasons.empty() ? "" : "; ") + file.string() + " is not the window module";
  }
  std::cerr << "korvanel: the window cannot be shown: " << reasons << "\n";
  return std::make_unique<MissingWindow>();
}

}  // namespace platform
