#include <bit>
#include <cstring>

#include "platform/dos_file_system.h"

namespace platform {

namespace {
DosError pastEnd() { return DosError(err::InputPastEnd, "input past end of file"); }
}  // namespace

std::uint8_t InputFile::readByte() {
  if (atEnd()) throw pastEnd();
  return bytes_[pos_++];
}

std::string InputFile::readBytes(std::size_t count) {
  if (count > bytes_.size() - pos_) throw pastEnd();
  std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
  pos_ += count;
  return s;
}

// Straight from the bytes, without a string between: a harmonic file is read as tens of
// thousands of these to reach one port's record.
double InputFile::readDouble() {
  constexpr std::size_t Bytes = 8;
  if (Bytes > bytes_.size() - pos_) throw pastEnd();
  std::uint64_t bits = 0;
  for (std::size_t i = Bytes; i-- > 0;) bits = bits << 8 | bytes_[pos_ + i];
  pos_ += Bytes;
  return std::bit_cast<double>(bits);
}

void InputFile::skip(std::size_t count) {
  if (count > bytes_.size() - pos_) throw pastEnd();
  pos_ += count;
}

std::string InputFile::readRecord(long number, std::size_t recordLength) const {
  if (number < 1 || recordLength == 0) throw DosError(err::IllegalArgument, "bad record number");
  const auto index = static_cast<std::size_t>(number - 1);
  if (index >= bytes_.size() / recordLength) throw pastEnd();
  const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(index * recordLength);
  return std::string(begin, begin + static_cast<std::ptrdiff_t>(recordLength));
}

}  // namespace platform
