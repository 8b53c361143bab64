#pragma once
// Runs the real program's commands in a folder of their own, with XDG_DATA_HOME inside it so
// that no run touches the user's folders.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace testing_support {

class CommandRun {
 public:
  CommandRun() { std::filesystem::create_directories(dir_ / "home"); }
  CommandRun(const CommandRun&) = delete;
  CommandRun& operator=(const CommandRun&) = delete;

  // `korvanel ARGUMENTS` in the folder; stdout to out.txt, stderr to err.txt; the exit status.
  int exec(const std::string& arguments) {
    const std::string command = "cd '" + dir_.string() + "' && XDG_DATA_HOME='" + (dir_ / "home").string() + "' '" +
                                KORVANEL_BINARY "' " + arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string file(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  std::filesystem::path path(const std::string& name) const { return dir_ / name; }

 private:
  TempFolder folder_;
  const std::filesystem::path& dir_ = folder_.path;
};

}  // namespace testing_support
