// The two printers: a host file that receives every byte, and one that is never on line.
#include "platform/printer.h"

#include <cerrno>
#include <cstdio>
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
    if (out_) return;
    out_ = std::fopen(file_.c_str(), "ab");
    if (!out_) throw DosError(err::PrinterTimeout, "printer file " + file_.string() + ": " + std::strerror(errno));
  }
  void close() override {
    if (out_) std::fclose(out_);
    out_ = nullptr;
  }
  // Flushed at once: the paper holds what was printed even if the program then fails.
  void write(std::string_view bytes) override {
    if (!out_) throw DosError(err::PrinterTimeout, "printer not ready");
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() || std::fflush(out_) != 0)
      throw DosError(err::DeviceFault, "printer file " + file_.string() + ": " + std::strerror(errno));
  }

 private:
  std::filesystem::path file_;
  std::FILE* out_ = nullptr;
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

}  // namespace platform
