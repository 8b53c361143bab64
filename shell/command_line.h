#pragma once
// The program's command line.
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/console.h"

namespace shell {

struct CommandLine {
  bool headless = false;
  bool showUsage = false;
  std::optional<std::string> keys;                  // --keys "TOKENS"
  std::optional<std::filesystem::path> keysFile;    // --keys-file FILE
  std::filesystem::path snapDirectory = ".";        // --snap-dir DIR
  std::optional<std::filesystem::path> screenDump;  // --screen-dump FILE
  std::optional<std::filesystem::path> screenshot;  // --screenshot FILE
  std::optional<platform::SystemDate> today;        // --today YYYY-MM-DD
  std::map<char, std::filesystem::path> drives;     // --drive X:=DIR
  std::optional<std::string> printer;               // --printer FILE | off
};

// A command line the program cannot run with; the message is one line.
struct CommandLineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
const char* usageText();

}  // namespace shell
