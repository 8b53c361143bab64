#pragma once
// The line printer: a byte sink that can be off line.
#include <filesystem>
#include <fstream>
#include <memory>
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

// Appends every byte to a host file, exactly as printed.
std::unique_ptr<Printer> makeFilePrinter(std::filesystem::path file);
// A printer that never answers.
std::unique_ptr<Printer> makeOffLinePrinter();

}  // namespace platform
