#pragma once
// The DOS file system as the program sees it.  Paths are DOS texts built by concatenation
// ("C:\TIDEDATA" + "\XD.DAT"); a drive table maps letters to host folders, backslashes separate
// names, names match case-insensitively, and host paths typed by the user (starting with "/"
// or "./") are taken as they are.  Every failure is a DosError with the numbers of dos_error.h.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/print_channel.h"

namespace platform {

// A file opened for reading: its bytes, read in sequence.
class InputFile {
 public:
  explicit InputFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool atEnd() const { return pos_ >= bytes_.size(); }
  // Next byte without taking it; -1 at the end.
  int peek() const { return atEnd() ? -1 : bytes_[pos_]; }
  // DosError(err::InputPastEnd) when the file has no more bytes.
  std::uint8_t readByte();
  std::string readBytes(std::size_t count);
  double readDouble();            // 8-byte IEEE 754, little-endian
  std::int16_t readInt16();       // little-endian
  std::size_t position() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }
  // Fixed-size records, numbered from 1: the record's bytes (DosError when past the end).
  std::string readRecord(long number, std::size_t recordLength) const;

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// A text file written line by line.  The lines go to a temporary file beside the target,
// which replaces the target only on commit(): a failure never leaves a half-written file and
// never destroys the previous one.
class OutputFile {
 public:
  OutputFile(std::filesystem::path target, std::filesystem::path temporary);
  ~OutputFile();  // removes the temporary file when not committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  PrintChannel& channel() { return channel_; }
  void commit();  // DosError when writing or renaming fails
  const std::filesystem::path& target() const { return target_; }

 private:
  std::filesystem::path target_, temporary_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  int failErrno_ = 0;
  PrintChannel channel_;
};

class DosFileSystem {
 public:
  // drives: letter (upper case) -> host folder.  currentDirectory: where relative paths and
  // resources are looked up first; resourceDirectory: the program's own resource folder.
  DosFileSystem(std::map<char, std::filesystem::path> drives, std::filesystem::path currentDirectory,
                std::filesystem::path resourceDirectory);

  // The host path of a DOS path (existing names matched case-insensitively; the rest as typed).
  // DosError 64 for a name DOS cannot hold, 68 for an unmapped drive.
  std::filesystem::path resolve(std::string_view dosPath) const;
  // A file of the current directory, else of the resource folder (help file, emblem).
  std::filesystem::path resolveResource(std::string_view name) const;

  // Reads the whole file: DosError 53, 76, 75, 64, 68 ...
  std::unique_ptr<InputFile> openInput(std::string_view dosPath) const;
  std::unique_ptr<InputFile> openResource(std::string_view name) const;
  // Creates a file for writing (replacing any file of that name on commit).
  std::unique_ptr<OutputFile> createOutput(std::string_view dosPath) const;

  // The error number of a host failure (errno) for a path.
  static int errorNumberFor(int hostErrno, const std::filesystem::path& path);

 private:
  std::map<char, std::filesystem::path> drives_;
  std::filesystem::path current_, resources_;
};

}  // namespace platform
