#include "modules/module_entry.h"

#include <dlfcn.h>

#include <system_error>

namespace modules {

namespace {

void addReason(std::string& reasons, const std::string& reason) {
  reasons += (reasons.empty() ? "" : "; ") + reason;
}

}  // namespace

std::optional<std::filesystem::path> programFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return self.parent_path();
}

void* moduleEntry(const std::filesystem::path& programFolder, const char* name, const char* symbol,
                  std::string& reasons, Binding binding) {
  const int mode = (binding == Binding::AtLoad ? RTLD_NOW : RTLD_LAZY) | RTLD_LOCAL;
  for (const std::filesystem::path& file : {programFolder / name, programFolder / KORVANEL_INSTALLED_MODULES / name}) {
    // Loading it again only counts up: the first load stays.
    void* module = ::dlopen(file.c_str(), mode);
    if (!module) {
      addReason(reasons, ::dlerror());
      continue;
    }
    if (void* entry = ::dlsym(module, symbol)) return entry;
    addReason(reasons, file.string() + " lacks " + symbol);
  }
  return nullptr;
}

}  // namespace modules
