#pragma once
// The program's character set, code page 437, the one its data files and screen use: bytes
// 0..127 are ASCII, 128..255 the letters and signs (é, ü, ñ, å, £, box lines ...).
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The byte of a character; nothing for a character the code page lacks.
std::optional<unsigned char> codePage437Byte(char32_t character);

// The character a byte stands for (a byte below 128 as itself).
char32_t codePage437Character(unsigned char byte);

// Code page 437 text (a port or country name from the files) as UTF-8.
std::string utf8FromCodePage437(std::string_view text);

}  // namespace text
