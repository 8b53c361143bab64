#pragma once
// UTF-8 read one character at a time, strictly: an overlong form, a surrogate, a code point
// beyond U+10FFFF or a sequence cut short is not a character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// What stands for a byte that starts no well-formed sequence.
constexpr char32_t Replacement = 0xFFFD;

struct Decoded {
  char32_t character = Replacement;
  std::size_t length = 1;  // bytes taken; 1 for a malformed sequence, so reading goes on
  bool valid = false;
};

// The character that starts at byte `at` (at < text.size()).
Decoded decodeAt(std::string_view text, std::size_t at);

// Every character; each malformed sequence gives one Replacement.
std::vector<char32_t> decodeUtf8(std::string_view text);

bool validUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t character);

}  // namespace text
