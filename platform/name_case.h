#pragma once
// Names that match whatever their case (DOS file names, key names, port names).  ASCII only:
// the files and the keyboard hold single-byte text, and no locale may change the answer.
#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

inline char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string upperAscii(std::string text) {
  for (char& c : text) c = upperAscii(c);
  return text;
}

inline bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

}  // namespace platform
