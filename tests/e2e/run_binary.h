#pragma once
// Runs the real program headless and collects what it wrote.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace e2e {

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A working folder for one run of the program; XDG_DATA_HOME points into it so the run
// never touches the user's own folders.
class Run {
 public:
  Run() { std::filesystem::create_directories(folder_.path / "home"); }
  const std::filesystem::path& dir() const { return folder_.path; }

  // Runs `korvanel --headless <arguments>` in the folder; returns the exit status.
  int exec(const std::string& arguments) { return execBinary(KORVANEL_BINARY, arguments); }
  // The same with another copy of the program (an installed one).
  int execBinary(const std::filesystem::path& binary, const std::string& arguments) {
    return run("'" + binary.string() + "' --headless " + arguments);
  }
  // The same with environment settings ("NAME=value ...") before the program.
  int execWith(const std::string& environment, const std::string& arguments) {
    return run(environment + " '" KORVANEL_BINARY "' --headless " + arguments);
  }
  // Runs the window frontend with no display to open a window on.
  int execWithoutDisplay(const std::string& arguments, const std::filesystem::path& binary = KORVANEL_BINARY) {
    return run("env -u DISPLAY -u WAYLAND_DISPLAY '" + binary.string() + "' " + arguments);
  }
  std::string file(const std::string& name) const { return readFile(folder_.path / name); }
  // Runs a shell command in the folder, its output going to out.txt and err.txt.
  int shell(const std::string& command) { return run(command); }
  // Row r (1-based) of a 30 x 80 screen dump.
  std::string dumpRow(const std::string& name, int r) const { return file(name).substr((r - 1) * 81, 80); }

 private:
  int run(const std::string& program) {
    const std::string command = "cd '" + folder_.path.string() + "' && XDG_DATA_HOME='" + (folder_.path / "home").string() + "' " +
                                program + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testing_support::TempFolder folder_;
};

}  // namespace e2e
