// Builds the emblem picture INSIGNE.GRH from its readable source: lines of hexadecimal digits,
// one a pixel (the colour attribute), all of the same length; lines starting with "#" are
// comments.
#include <fstream>
#include <iostream>
#include <string>

#include "platform/image_block.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_emblem SOURCE.txt OUTPUT.GRH\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "make_emblem: cannot read " << argv[1] << "\n";
    return 1;
  }
  platform::ImageBlock image;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    if (image.width == 0) image.width = static_cast<int>(line.size());
    if (static_cast<int>(line.size()) != image.width) {
      std::cerr << "make_emblem: line " << lineNumber << " has " << line.size() << " pixels, not " << image.width << "\n";
      return 1;
    }
    for (char c : line) {
      const std::size_t digit = std::string("0123456789ABCDEF").find(static_cast<char>(std::toupper(c)));
      if (digit == std::string::npos) {
        std::cerr << "make_emblem: line " << lineNumber << ": '" << c << "' is not a colour attribute\n";
        return 1;
      }
      image.attributes.push_back(static_cast<std::uint8_t>(digit));
    }
    ++image.height;
  }
  if (image.empty() || image.attributes.size() > platform::ImageBufferBytes) {
    std::cerr << "make_emblem: the picture must have between 1 and " << platform::ImageBufferBytes << " pixels\n";
    return 1;
  }
  const auto bytes = platform::encodeImage(image);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "make_emblem: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
