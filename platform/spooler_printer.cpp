// The printer that hands each printout to the system's print spooler through lp.  The program
// is started with an argument vector, never through a shell, so no queue name can become a
// command.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "platform/printer.h"

extern char** environ;

namespace platform {

namespace {

constexpr const char* SpoolerCommand = "lp";
constexpr char FormFeed = '\f';

// Whether `command` is an executable file in one of the PATH's folders.
bool onPath(const std::string& command) {
  const char* path = std::getenv("PATH");
  const std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  for (std::size_t at = 0; at <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', at), folders.size());
    const std::string folder = end > at ? folders.substr(at, end - at) : ".";
    if (::access((folder + "/" + command).c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

// Only blank lines (the printer test sends one) are no reason to print a page.
bool blank(std::string_view text) { return text.find_first_not_of(" \r\n") == std::string_view::npos; }

class SpoolerPrinter : public Printer {
 public:
  explicit SpoolerPrinter(std::optional<std::string> queue) : queue_(std::move(queue)) {}
  ~SpoolerPrinter() override {
    // What is left without its form feed still goes to paper; nobody can be told of a failure now.
    try {
      close();
    } catch (const DosError&) {
    }
  }

  void open() override {
    if (!onPath(SpoolerCommand))
      throw DosError(err::PrinterTimeout, "no lp command on the PATH to reach the print spooler");
    open_ = true;
  }
  void close() override {
    if (!open_) return;
    open_ = false;
    std::string rest;
    rest.swap(pending_);
    if (!blank(rest)) submit(rest);
  }
  void write(std::string_view bytes) override {
    if (!open_) throw DosError(err::PrinterTimeout, "printer not ready");
    pending_ += bytes;
    const std::size_t feed = pending_.rfind(FormFeed);
    if (feed == std::string::npos) return;
    const std::string job = pending_.substr(0, feed + 1);
    pending_.erase(0, feed + 1);
    if (!blank(job.substr(0, job.size() - 1))) submit(job);
  }

 private:
  // One print job: lp reads it from a pipe; its exit status says whether the spooler took it.
  void submit(const std::string& job) const {
    std::vector<std::string> words{SpoolerCommand};
    if (queue_) words.insert(words.end(), {"-d", *queue_});
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw fault(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    // lp tells its job number on stdout, which would only clutter the terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // lp gets SIGPIPE back as usual; only this program ignores it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawnError = ::posix_spawnp(&child, SpoolerCommand, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (spawnError != 0) {
      ::close(pipeFds[1]);
      throw fault(std::string("cannot start lp: ") + std::strerror(spawnError));
    }

    int writeError = 0;
    for (std::string_view rest = job; !rest.empty();) {
      const ssize_t n = ::write(pipeFds[1], rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        writeError = errno;  // lp went away early (EPIPE, SIGPIPE being ignored)
        break;
      }
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(pipeFds[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) throw fault("lp ended by signal " + std::to_string(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0) throw fault("lp failed with status " + std::to_string(WEXITSTATUS(status)));
    if (writeError != 0) throw fault(std::string("lp did not take the job: ") + std::strerror(writeError));
  }

  static DosError fault(const std::string& why) { return DosError(err::DeviceFault, "print spooler: " + why); }

  std::optional<std::string> queue_;
  bool open_ = false;
  std::string pending_;
};

}  // namespace

std::unique_ptr<Printer> makeSpoolerPrinter(std::optional<std::string> queue) {
  return std::make_unique<SpoolerPrinter>(std::move(queue));
}

}  // namespace platform
