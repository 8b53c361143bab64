#include "shell/command_line.h"

#include <cctype>
#include <cstdio>

namespace shell {

namespace {

platform::SystemDate parseDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || m < 1 || m > 12 ||
      d < 1 || d > 31)
    throw CommandLineError("--today needs a date YYYY-MM-DD, not \"" + text + "\"");
  return platform::SystemDate{m, d, y};
}

}  // namespace

const char* usageText() {
  return "usage: korvanel [--headless] [--keys \"TOKENS\" | --keys-file FILE] [--snap-dir DIR]\n"
         "                [--screen-dump FILE] [--screenshot FILE] [--today YYYY-MM-DD]\n"
         "                [--drive X:=DIR]... [--printer FILE|off]\n";
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine cl;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw CommandLineError(a + " needs a value");
      return arguments[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.showUsage = true;
    } else if (a == "--keys") {
      cl.keys = value();
    } else if (a == "--keys-file") {
      cl.keysFile = value();
    } else if (a == "--snap-dir") {
      cl.snapDirectory = value();
    } else if (a == "--screen-dump") {
      cl.screenDump = value();
    } else if (a == "--screenshot") {
      cl.screenshot = value();
    } else if (a == "--today") {
      cl.today = parseDate(value());
    } else if (a == "--drive") {
      const std::string& v = value();
      if (v.size() < 4 || !std::isalpha(static_cast<unsigned char>(v[0])) || v.compare(1, 2, ":=") != 0)
        throw CommandLineError("--drive needs X:=DIR, not \"" + v + "\"");
      cl.drives[static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])))] = v.substr(3);
    } else if (a == "--printer") {
      cl.printer = value();
    } else {
      throw CommandLineError("unknown option \"" + a + "\" (try --help)");
    }
  }
  if (cl.keys && cl.keysFile) throw CommandLineError("--keys and --keys-file cannot be used together");
  if ((cl.keys || cl.keysFile) && !cl.headless) throw CommandLineError("a key script needs --headless");
  return cl;
}

}  // namespace shell
