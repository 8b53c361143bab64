// Loads the window frontend from its module, so that SDL and the libraries it pulls in load
// only when a window is to open.
#include <iostream>
#include <string>

#include "modules/module_entry.h"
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
  // The module stays loaded for the rest of the run: its code is the frontend's.
  if (void* entry = modules::moduleEntry(programFolder, ModuleName, WindowFrontendEntry, reasons))
    return std::unique_ptr<Frontend>(reinterpret_cast<WindowFrontendFactory>(entry)());
  std::cerr << "korvanel: the window cannot be shown: " << reasons << "\n";
  return std::make_unique<MissingWindow>();
}

}  // namespace platform
