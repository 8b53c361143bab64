#pragma once
// A file read once from start to end through a buffer of its own, for a reader that wants one
// record of a large file: only the bytes up to that record are read, and the records passed
// over take no memory.  Its size is the file's when it was opened.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_error.h"

namespace platform {

class SequentialFile {
 public:
  // The host failed to read (an I/O error): not a DosError, so that a reader which takes a
  // DosError for a damaged file passes it on as what it is.
  struct ReadFailure {
    DosError error;
  };

  // Takes the open descriptor of a regular file of `size` bytes.
  SequentialFile(int descriptor, std::size_t size, std::filesystem::path path);
  ~SequentialFile();
  SequentialFile(const SequentialFile&) = delete;
  SequentialFile& operator=(const SequentialFile&) = delete;

  bool atEnd() const { return pos_ >= size_; }
  std::size_t position() const { return pos_; }
  std::size_t size() const { return size_; }
  // As InputFile's: DosError(err::InputPastEnd) when the file has fewer bytes left than asked
  // for (also when it was cut short after it was opened).
  double readDouble();  // 8-byte IEEE 754, little-endian
  std::string readBytes(std::size_t count);
  void skip(std::size_t count);

 private:
  // Bytes of the buffer from the position on (none once a skip passed its end).
  std::size_t bufferedAhead() const { return pos_ < bufferStart_ + buffered_ ? bufferStart_ + buffered_ - pos_ : 0; }
  // At least `count` bytes (no more than the buffer holds) buffered from the position on.
  void fill(std::size_t count);

  int descriptor_;
  std::size_t size_;
  std::filesystem::path path_;
  std::vector<std::uint8_t> buffer_;
  std::size_t bufferStart_ = 0;  // the file position of buffer_[0]
  std::size_t buffered_ = 0;     // bytes of the buffer read
  std::size_t pos_ = 0;
};

}  // namespace platform
