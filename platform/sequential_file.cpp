#include "platform/sequential_file.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/dos_file_system.h"

namespace platform {

namespace {

// Large enough that a harmonic file is read in a few calls, small enough to stay in the cache.
constexpr std::size_t BufferBytes = 64 * 1024;

DosError pastEnd() { return DosError(err::InputPastEnd, "input past end of file"); }

}  // namespace

SequentialFile::SequentialFile(int descriptor, std::size_t size, std::filesystem::path path)
    : descriptor_(descriptor), size_(size), path_(std::move(path)), buffer_(BufferBytes) {}

SequentialFile::~SequentialFile() { ::close(descriptor_); }

void SequentialFile::fill(std::size_t count) {
  // The unread bytes of the buffer move to its start; what follows them is read after them.
  const std::size_t kept = bufferedAhead();
  std::memmove(buffer_.data(), buffer_.data() + (buffered_ - kept), kept);
  bufferStart_ = pos_;
  buffered_ = kept;
  while (buffered_ < count) {
    const ssize_t n = ::pread(descriptor_, buffer_.data() + buffered_, buffer_.size() - buffered_,
                              static_cast<off_t>(bufferStart_ + buffered_));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw ReadFailure{DosError(DosFileSystem::errorNumberFor(errno, path_), path_.string() + ": " + std::strerror(errno))};
    if (n == 0) throw pastEnd();  // cut short since it was opened
    buffered_ += static_cast<std::size_t>(n);
  }
}

double SequentialFile::readDouble() {
  constexpr std::size_t Bytes = 8;
  if (Bytes > size_ - pos_) throw pastEnd();
  if (bufferedAhead() < Bytes) fill(Bytes);
  const std::uint8_t* at = buffer_.data() + (pos_ - bufferStart_);
  std::uint64_t bits = 0;
  for (std::size_t i = Bytes; i-- > 0;) bits = bits << 8 | at[i];
  pos_ += Bytes;
  return std::bit_cast<double>(bits);
}

std::string SequentialFile::readBytes(std::size_t count) {
  if (count > size_ - pos_) throw pastEnd();
  std::string s;
  s.reserve(count);
  while (s.size() < count) {
    if (bufferedAhead() == 0) fill(1);
    const std::size_t take = std::min(count - s.size(), bufferedAhead());
    s.append(reinterpret_cast<const char*>(buffer_.data() + (pos_ - bufferStart_)), take);
    pos_ += take;
  }
  return s;
}

void SequentialFile::skip(std::size_t count) {
  if (count > size_ - pos_) throw pastEnd();
  pos_ += count;  // read from there when bytes are asked for
}

}  // namespace platform
