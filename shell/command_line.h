#pragma once
// The interactive program's command line.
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
  bool showVersion = false;
  std::optional<std::string> keys;                  // --keys "TOKENS"
  std::optional<std::filesystem::path> keysFile;    // --keys-file FILE
  std::filesystem::path snapDirectory = ".";        // --snap-dir DIR
  std::optional<std::filesystem::path> screenDump;  // --screen-dump FILE
  std::optional<std::filesystem::path> screenshot;  // --screenshot FILE
  std::optional<platform::SystemDate> today;        // --today YYYY-MM-DD
  std::map<char, std::filesystem::path> drives;     // --drive X:=DIR
  std::optional<std::string> printer;               // --printer FILE | off | lp | lp:QUEUE
};

// A command line the program cannot run with; the message is one line.
struct CommandLineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The synopsis line of the interactive program, and the table of its options with what each
// does (for --help here and in the help of the other commands).
const char* usageText();
const char* optionsHelpText();
// "korvanel 1.1"
const char* versionText();

// The bytes of the key script file: a CommandLineError when it is a folder, cannot be read or
// is far larger than any key script.
std::string readKeyScriptFile(const std::filesystem::path& file);

// Creates the folders that --snap-dir, --screen-dump and --screenshot write into, so that a
// run never ends without its pictures; a CommandLineError when one cannot be created.
void createOutputFolders(const CommandLine& cl);

}  // namespace shell
