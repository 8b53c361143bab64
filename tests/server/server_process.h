#pragma once
// The real binary serving on a free loopback port, for as long as the object lives.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace server_test {

inline std::filesystem::path bundledData() { return std::filesystem::path(KORVANEL_SOURCE_DIR) / "data" / "TIDEDATA"; }

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program run to its end (a command, or a server that refuses to start).
struct Finished {
  int status = -1;
  std::string out, err;
};

inline Finished runToEnd(const std::string& arguments, const testing_support::TempFolder& folder) {
  std::filesystem::create_directories(folder.path / "home");
  const std::string command = "cd '" + folder.path.string() + "' && XDG_DATA_HOME='" + (folder.path / "home").string() +
                              "' timeout 20 '" + KORVANEL_BINARY + "' " + arguments + " > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(folder.path / "out.txt"),
          readFile(folder.path / "err.txt")};
}

class ServerProcess {
 public:
  static constexpr auto StartTimeout = std::chrono::seconds(20);

  // Starts `korvanel serve --listen 127.0.0.1:0 --data <data>` plus `extra`, and waits for the
  // line that says where it listens.
  explicit ServerProcess(const std::vector<std::string>& extra = {},
                         const std::filesystem::path& data = bundledData()) {
    std::filesystem::create_directories(folder_.path / "home");
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args{KORVANEL_BINARY, "serve", "--listen", "127.0.0.1:0", "--data", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    const std::string home = (folder_.path / "home").string(), log = (folder_.path / "log.txt").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(err, STDERR_FILENO);
      ::close(out[0]);
      ::setenv("XDG_DATA_HOME", home.c_str(), 1);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    out_ = out[0];
    port_ = readPort();
  }

  // Stopped as a person stops it, so that a sanitizer build checks it at its end too.
  ~ServerProcess() {
    if (pid_ > 0 && stop(SIGTERM, std::chrono::seconds(10)) < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  std::string log() const { return readFile(folder_.path / "log.txt"); }

  // Sends the signal and waits for the exit status (-1 when it did not end in time).
  int stop(int signal = SIGTERM, std::chrono::seconds within = std::chrono::seconds(20)) {
    ::kill(pid_, signal);
    const auto end = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

 private:
  int readPort() {
    const std::string marker = "Listening on http://127.0.0.1:";
    std::string seen;
    const auto end = std::chrono::steady_clock::now() + StartTimeout;
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char c;
      if (::read(out_, &c, 1) != 1) break;
      if (c != '\n') {
        seen += c;
        continue;
      }
      if (seen.rfind(marker, 0) == 0) return std::stoi(seen.substr(marker.size()));
      seen.clear();
    }
    throw std::runtime_error("the server did not say where it listens: " + seen + " " + log());
  }

  testing_support::TempFolder folder_;
  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = 0;
};

}  // namespace server_test
