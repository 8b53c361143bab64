#pragma once
// The line printer: a byte sink that can be off line.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Readies the printer; DosError(err::PrinterTimeout) when it does not answer.
  virtual void open() = 0;
  virtual void close() = 0;
  // DosError(err::DeviceFault) when the bytes cannot be delivered.
  virtual void write(std::string_view bytes) = 0;
};

// Appends every byte to a host file, exactly as printed.  A FIFO with no reader does not
// answer; one whose reader went away is a device fault (with SIGPIPE ignored, see below).
std::unique_ptr<Printer> makeFilePrinter(std::filesystem::path file);
// A printer that never answers.
std::unique_ptr<Printer> makeOffLinePrinter();
// The system's print spooler through the lp command (to the given queue, else lp's default):
// each printout, up to and including its form feed, becomes one print job.  No lp on the
// PATH does not answer; lp failing is a device fault.
std::unique_ptr<Printer> makeSpoolerPrinter(std::optional<std::string> queue);
// As --printer names them: "off", "lp", "lp:QUEUE", else a file.
std::unique_ptr<Printer> makePrinter(const std::string& choice);

// A write to a pipe whose reader has gone must fail, not kill the program: the printers
// need SIGPIPE ignored.  The program calls this once at its start.
void ignoreBrokenPipes();

}  // namespace platform
