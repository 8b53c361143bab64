// The printers of a file (or FIFO, or device) and the one that is never on line.
#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "platform/dos_error.h"

namespace platform {

namespace {

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path file) : file_(std::move(file)) {}
  ~FilePrinter() override { close(); }

  void open() override {
    if (fd_ >= 0) return;
    // Non-blocking only while opening: a FIFO with no reader fails at once (ENXIO) instead
    // of waiting for one for ever.
    fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) throw DosError(err::PrinterTimeout, failure(errno == ENXIO ? "nobody reads the pipe" : nullptr));
    // Writes then wait for a slow reader, as for a printer that is busy.
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  }
  void close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // Written through at once: the paper holds what was printed even if the program then fails.
  void write(std::string_view bytes) override {
    if (fd_ < 0) throw DosError(err::PrinterTimeout, "printer not ready");
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw DosError(err::DeviceFault, failure(nullptr));
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

 private:
  std::string failure(const char* why) const {
    return "printer file " + file_.string() + ": " + (why ? why : std::strerror(errno));
  }

  std::filesystem::path file_;
  int fd_ = -1;
};

class OffLinePrinter : public Printer {
 public:
  void open() override { throw DosError(err::PrinterTimeout, "printer off line"); }
  void close() override {}
  void write(std::string_view) override { throw DosError(err::PrinterTimeout, "printer off line"); }
};

}  // namespace

std::unique_ptr<Printer> makeFilePrinter(std::filesystem::path file) {
  return std::make_unique<FilePrinter>(std::move(file));
}

std::unique_ptr<Printer> makeOffLinePrinter() { return std::make_unique<OffLinePrinter>(); }

std::unique_ptr<Printer> makePrinter(const std::string& choice) {
  if (choice == "off") return makeOffLinePrinter();
  if (choice == "lp") return makeSpoolerPrinter(std::nullopt);
  if (choice.starts_with("lp:")) return makeSpoolerPrinter(choice.substr(3));
  return makeFilePrinter(choice);
}

void ignoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace platform
