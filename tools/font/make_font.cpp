// Cuts the 256 glyphs of code page 437 out of a unifont .hex file and writes them as a C++
// header: font8x16[byte][row], one byte per glyph row, most significant bit leftmost.
//
// usage: korvanel_make_font unifont.hex font8x16.h
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

// The Unicode character each code page 437 byte shows.  Byte 0 is shown blank.
constexpr std::array<std::uint16_t, 256> cp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

using Glyph = std::array<std::uint8_t, 16>;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One glyph of the .hex file: 32 hex digits for an 8-wide glyph, 64 for a 16-wide one, which is
// narrowed by joining each pair of columns so the cell stays 8 pixels wide.
bool decodeGlyph(const std::string& hex, Glyph& glyph) {
  const std::size_t bytesPerRow = hex.size() / 32;
  if ((bytesPerRow != 1 && bytesPerRow != 2) || hex.size() % 32 != 0) return false;
  for (int row = 0; row < 16; ++row) {
    unsigned bits = 0;
    for (std::size_t i = 0; i < bytesPerRow * 2; ++i) {
      int v = hexValue(hex[row * bytesPerRow * 2 + i]);
      if (v < 0) return false;
      bits = bits << 4 | static_cast<unsigned>(v);
    }
    if (bytesPerRow == 2) {
      unsigned narrow = 0;
      for (int col = 0; col < 8; ++col)
        if (bits >> (14 - 2 * col) & 3u) narrow |= 0x80u >> col;
      bits = narrow;
    }
    glyph[row] = static_cast<std::uint8_t>(bits);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: korvanel_make_font unifont.hex font8x16.h\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "korvanel_make_font: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::map<std::uint16_t, Glyph> wanted;
  for (std::uint16_t u : cp437) wanted.emplace(u, Glyph{});
  std::map<std::uint16_t, bool> found;
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos || colon > 6) continue;
    const unsigned long code = std::stoul(line.substr(0, colon), nullptr, 16);
    // U+0000 in unifont is a visible placeholder box; byte 0 stays blank.
    if (code == 0 || code > 0xFFFF) continue;
    auto it = wanted.find(static_cast<std::uint16_t>(code));
    if (it == wanted.end()) continue;
    if (!decodeGlyph(line.substr(colon + 1), it->second)) {
      std::cerr << "korvanel_make_font: bad glyph for U+" << line.substr(0, colon) << "\n";
      return 1;
    }
    found[it->first] = true;
  }
  for (std::uint16_t u : cp437) {
    if (u != 0 && !found[u]) {
      std::fprintf(stderr, "korvanel_make_font: U+%04X is missing from %s\n", u, argv[1]);
      return 1;
    }
  }

  std::ofstream out(argv[2]);
  out << "#pragma once\n// Generated by korvanel_make_font from " << argv[1] << "; do not edit.\n"
      << "// The 8x16 glyphs of code page 437: font8x16[byte][row], bit 7 is the leftmost pixel.\n"
      << "#include <array>\n#include <cstdint>\n\nnamespace platform {\n\n"
      << "inline constexpr std::array<std::array<std::uint8_t, 16>, 256> font8x16 = {{\n";
  for (int b = 0; b < 256; ++b) {
    const Glyph& g = wanted[cp437[b]];
    char buf[16];
    out << "    {{";
    for (int row = 0; row < 16; ++row) {
      std::snprintf(buf, sizeof buf, "%s0x%02X", row ? ", " : "", g[row]);
      out << buf;
    }
    std::snprintf(buf, sizeof buf, "}},  // %02X\n", b);
    out << buf;
  }
  out << "}};\n\n}  // namespace platform\n";
  if (!out) {
    std::cerr << "korvanel_make_font: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
