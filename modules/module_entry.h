#pragma once
// The entry point of one of the program's modules, found beside the binary (a build tree) or
// where an installation puts modules (lib/korvanel).
#include <filesystem>
#include <optional>
#include <string>

namespace modules {

// The folder of the running binary; nothing when the system cannot tell.
std::optional<std::filesystem::path> programFolder();

// When a module's calls into other libraries are bound: all at load, so that a symbol the
// binary lacks fails the load with its name (the window, which calls back into the binary); or
// each at its first call, which spares a module on large libraries the binding of calls it
// never makes (one linked with --no-undefined, whose symbols its libraries all have).
enum class Binding { AtLoad, AtFirstCall };

// The address of `symbol` in the module file `name`, which stays loaded for the rest of the
// run; nullptr when no copy loads or none has the entry, with `reasons` saying why for each.
void* moduleEntry(const std::filesystem::path& programFolder, const char* name, const char* symbol,
                  std::string& reasons, Binding binding = Binding::AtLoad);

}  // namespace modules
