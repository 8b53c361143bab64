#pragma once
// Little-endian numbers in the program's binary files (data files, image blocks).
#include <cstdint>

namespace platform {

// The unsigned 16-bit number stored low byte first at `bytes`.
inline std::uint16_t littleEndian16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

}  // namespace platform
