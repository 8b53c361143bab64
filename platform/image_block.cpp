#include "platform/image_block.h"

#include <algorithm>

#include "platform/dos_error.h"
#include "platform/dos_file_system.h"

namespace platform {

namespace {
constexpr char Magic[4] = {'K', 'V', 'I', 'B'};
constexpr std::size_t HeaderBytes = 8;

// The unsigned 16-bit number stored low byte first at `at`.
int little16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
}  // namespace

ImageBlock loadImage(const std::filesystem::path& hostPath) {
  auto bad = [&] { return DosError(err::BadImage, hostPath.string() + ": not an image block"); };
  std::vector<std::uint8_t> bytes;
  try {
    bytes = readHostFile(hostPath, HeaderBytes + ImageBufferBytes);
  } catch (const DosError& e) {
    if (e.number == err::FileTooLarge) throw bad();  // more than the buffer holds
    throw;
  }
  if (bytes.size() < HeaderBytes || !std::equal(Magic, Magic + 4, bytes.begin())) throw bad();
  ImageBlock image;
  image.width = little16(bytes, 4);
  image.height = little16(bytes, 6);
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  if (image.width < 1 || image.width > 640 || image.height < 1 || image.height > 480 ||
      count > ImageBufferBytes || bytes.size() != HeaderBytes + count)
    throw bad();
  image.attributes.assign(bytes.begin() + HeaderBytes, bytes.end());
  for (std::uint8_t a : image.attributes)
    if (a > 15) throw bad();
  return image;
}

std::vector<std::uint8_t> encodeImage(const ImageBlock& image) {
  std::vector<std::uint8_t> bytes(Magic, Magic + 4);
  for (int v : {image.width, image.height}) {
    bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8 & 0xFF));
  }
  bytes.insert(bytes.end(), image.attributes.begin(), image.attributes.end());
  return bytes;
}

}  // namespace platform
