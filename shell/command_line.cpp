#include "shell/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/calendar.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// No key script comes near this; a bigger file is a mistake (a disc image, /dev/zero).
constexpr std::size_t KeyScriptLimit = 16 * 1024 * 1024;

// Exactly YYYY-MM-DD in digits, a date the calendar has.
platform::SystemDate parseDate(const std::string& text) {
  const auto d = engine::parseIsoDate(text);
  if (!d) throw CommandLineError("--today needs a date YYYY-MM-DD (year 0000..9999) the calendar has, not \"" + text + "\"");
  return platform::SystemDate{d->month, d->day, d->year};
}

std::string hostError(const fs::path& file, int error) { return file.string() + ": " + std::strerror(error); }

}  // namespace

const char* usageText() {
  return "usage: korvanel [--headless] [--keys \"TOKENS\" | --keys-file FILE] [--snap-dir DIR]\n"
         "                [--screen-dump FILE] [--screenshot FILE] [--today YYYY-MM-DD]\n"
         "                [--drive X:=DIR]... [--printer FILE|off|lp|lp:QUEUE]\n";
}

const char* optionsHelpText() {
  return "  --headless            no window: keys come from a key script\n"
         "  --keys \"TOKENS\"       the key script: F1..F10, UP, DOWN, LEFT, RIGHT, ENTER, ESC,\n"
         "                        BACKSPACE, SPACE, any single character, \"text\" typed as it\n"
         "                        stands (\"\" inside it types one \", so \"\"\"\" types a lone \"),\n"
         "                        SNAP (writes snap-NN.txt and snap-NN.png)\n"
         "  --keys-file FILE      the key script from a file; # starts a comment to the end of\n"
         "                        the line, except inside \"text\" (so \"#\" types a #)\n"
         "  --snap-dir DIR        where SNAP writes (default: the current folder)\n"
         "  --screen-dump FILE    at the end, the text screen: 30 lines of 80 characters\n"
         "  --screenshot FILE     at the end, a 640 x 480 PNG of the screen\n"
         "  --today YYYY-MM-DD    the system date (default: today)\n"
         "  --drive X:=DIR        drive X: is the folder DIR (C: defaults to the user's folder)\n"
         "  --printer FILE        the printer appends every byte to FILE\n"
         "  --printer off         the printer never answers\n"
         "  --printer lp          each printout goes to the system's print spooler through lp\n"
         "  --printer lp:QUEUE    the same, to the print queue QUEUE\n"
         "  --version             the program's version\n"
         "  --help                this text\n"
         "Folders for SNAP, --screen-dump and --screenshot are created when missing.  In the\n"
         "window, F11 or Alt+Enter switches to full screen and back.\n";
}

const char* versionText() { return "korvanel 1.1"; }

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
    } else if (a == "--version") {
      cl.showVersion = true;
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
      if (*cl.printer == "lp:") throw CommandLineError("--printer lp:QUEUE needs the name of a print queue");
    } else {
      throw CommandLineError("unknown option \"" + a + "\" (try --help)");
    }
  }
  if (cl.keys && cl.keysFile) throw CommandLineError("--keys and --keys-file cannot be used together");
  if ((cl.keys || cl.keysFile) && !cl.headless) throw CommandLineError("a key script needs --headless");
  return cl;
}

std::string readKeyScriptFile(const fs::path& file) {
  const auto fail = [&](const std::string& why) { return CommandLineError("cannot read the key file " + why); };
  // Not O_NONBLOCK: a key script piped in through a FIFO or /dev/stdin is read as it comes.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw fail(hostError(file, errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int e = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    throw fail(hostError(file, e));
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || text.size() + static_cast<std::size_t>(n) > KeyScriptLimit) {
      const int e = n < 0 ? errno : EFBIG;
      ::close(fd);
      throw fail(hostError(file, e));
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

void createOutputFolders(const CommandLine& cl) {
  std::vector<fs::path> folders{cl.snapDirectory};
  for (const auto& file : {cl.screenDump, cl.screenshot})
    if (file) folders.push_back(file->parent_path());
  for (const fs::path& folder : folders) {
    if (folder.empty()) continue;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw CommandLineError("cannot create the folder " + folder.string() + ": " + ec.message());
  }
}

}  // namespace shell
