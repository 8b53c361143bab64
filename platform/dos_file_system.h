#pragma once
// The DOS file system as the program sees it.  Paths are DOS texts built by concatenation
// ("C:\TIDEDATA" + "\XD.DAT"); a drive table maps letters to host folders, backslashes separate
// names, names match case-insensitively, and host paths typed by the user (starting with "/"
// or "./") are taken as they are.  Every failure is a DosError with the numbers of dos_error.h.
//
// How a DOS path becomes a host path:
//   "C:\A\B.DAT"  drive C's folder, then A, then B.DAT
//   "\A\B.DAT"    the same: a leading backslash is the root of drive C
//   "A\B.DAT"     relative to the current directory
//   "/x/a", "./a" host paths, taken from the host root or the current directory
// "\" and "/" both separate names, empty names (two separators) are skipped, "." stays and
// ".." goes up (never above the drive's folder).  Each name is matched case-insensitively
// against what exists; a name that matches nothing is kept as typed, so new files can be
// created.  A drive letter without a backslash ("C:A") also starts at the drive's folder.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/print_channel.h"
#include "platform/sequential_file.h"

namespace platform {

// A file opened for reading: its bytes, read in sequence.
class InputFile {
 public:
  explicit InputFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool atEnd() const { return pos_ >= bytes_.size(); }
  // Next byte without taking it; -1 at the end.
  int peek() const { return atEnd() ? -1 : bytes_[pos_]; }
  // DosError(err::InputPastEnd) when the file has fewer bytes left than asked for; nothing is
  // taken then.
  std::uint8_t readByte();
  std::string readBytes(std::size_t count);
  double readDouble();            // 8-byte IEEE 754, little-endian
  void skip(std::size_t count);   // the next count bytes, unread
  std::size_t position() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }
  // The bytes not read yet, for a reader that looks ahead before it takes them.
  std::string_view unread() const {
    return {reinterpret_cast<const char*>(bytes_.data()) + pos_, bytes_.size() - pos_};
  }
  // Fixed-size records, numbered from 1: the record's bytes.  DosError(err::InputPastEnd) when
  // the record is not in the file whole, err::IllegalArgument for number < 1 or length 0.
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
  // Creates the temporary file, with the given permission bits when they are not -1:
  // DosError (70, 75, 76 ...) when it cannot.
  OutputFile(std::filesystem::path target, std::filesystem::path temporary, int permissions = -1);
  ~OutputFile();  // removes the temporary file when not committed
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  PrintChannel& channel() { return channel_; }
  // Closes the temporary file and renames it onto the target.  Any failure of writing, also
  // of the earlier lines, surfaces here as a DosError (61 disc full ...), and the target is
  // left as it was.
  void commit();
  const std::filesystem::path& target() const { return target_; }

 private:
  std::filesystem::path target_, temporary_;
  std::FILE* file_ = nullptr;
  bool committed_ = false;
  int failErrno_ = 0;  // the first write failure, 0 while all is well
  PrintChannel channel_;
};

// No data file of the program comes near this; formats that know their size pass less.
inline constexpr std::size_t DefaultInputLimit = 16 * 1024 * 1024;

// All bytes of a host file, with the error numbers of openInput.
std::vector<std::uint8_t> readHostFile(const std::filesystem::path& hostPath, std::size_t maxBytes = DefaultInputLimit);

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

  // Reads the whole file: DosError 53 missing file, 76 missing folder, 75 a folder, pipe or
  // device (anything but a regular file) or no permission, 64 bad name, 68 unmapped drive,
  // 63 a file larger than maxBytes, the most its format can need ...
  std::unique_ptr<InputFile> openInput(std::string_view dosPath, std::size_t maxBytes = DefaultInputLimit) const;
  // The same file to be read in sequence, only as far as it is read (the same errors).
  std::unique_ptr<SequentialFile> openSequential(std::string_view dosPath, std::size_t maxBytes = DefaultInputLimit) const;
  std::unique_ptr<InputFile> openResource(std::string_view name, std::size_t maxBytes = DefaultInputLimit) const;
  // Creates a file for writing (replacing any file of that name on commit, with its permission
  // bits; through a symbolic link, the file it points to): 75 when the name is a folder, pipe
  // or device, 76 when its folder is missing, 70 on a read-only file system ...
  std::unique_ptr<OutputFile> createOutput(std::string_view dosPath) const;

  // The error number of a host failure (errno) for a path.
  static int errorNumberFor(int hostErrno, const std::filesystem::path& path);

 private:
  std::filesystem::path resolveFrom(std::filesystem::path base, std::string_view rest) const;

  std::map<char, std::filesystem::path> drives_;
  std::filesystem::path current_, resources_;
};

}  // namespace platform
