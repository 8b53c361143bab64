#pragma once
// Image block: a rectangle of attributes, as saved in a picture file.
//
// File format (all numbers little-endian):
//   bytes 0-3   "KVIB"
//   bytes 4-5   width in pixels  (1..640)
//   bytes 6-7   height in pixels (1..480)
//   then width x height bytes, row by row from the top, one attribute (0..15) per pixel,
//   and nothing after them.
// A block must fit the program's 51,200-byte image buffer (width x height <= 51,200).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

inline constexpr std::size_t ImageBufferBytes = 51200;

struct ImageBlock {
  int width = 0, height = 0;
  std::vector<std::uint8_t> attributes;  // width * height, row by row
  bool empty() const { return width == 0 || height == 0; }
};

// Reads a picture file: DosError 53 when it is missing (or another file error number),
// err::BadImage (74) when it is not a valid block or too big for the buffer.
ImageBlock loadImage(const std::filesystem::path& hostPath);
// The bytes of a picture file holding `image`.
std::vector<std::uint8_t> encodeImage(const ImageBlock& image);

}  // namespace platform
