#include "server/transport_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace server {

namespace {

constexpr const char* ModuleName = "korvanel_httpd.so";
constexpr int CannotServe = 1;

std::filesystem::path programFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(".") : self.parent_path();
}

}  // namespace

int runTransport(const ServeSettings& settings, const Handler& site, std::ostream& out, std::ostream& log) {
  const std::filesystem::path folder = programFolder();
  std::string reasons;
  for (const std::filesystem::path& file : {folder / ModuleName, folder / KORVANEL_INSTALLED_MODULES / ModuleName}) {
    void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      reasons += std::string(reasons.empty() ? "" : "; ") + ::dlerror();
      continue;
    }
    if (auto serve = reinterpret_cast<ServeFunction>(::dlsym(module, ServeEntry)))
      return serve(settings, site, out, log);  // the module stays loaded: its threads are gone, not its code
    reasons += std::string(reasons.empty() ? "" : "; ") + file.string() + " is not the server module";
  }
  log << "korvanel serve: the server cannot start: " << reasons << "\n";
  return CannotServe;
}

}  // namespace server
