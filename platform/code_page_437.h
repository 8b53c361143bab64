#pragma once
// The program's character set, code page 437: what a key typed on a modern keyboard (as
// Unicode text) is in it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The byte of a character: ASCII as it is, the letters and signs of bytes 128 to 255 (é, ü,
// ñ, å, £ ...) as those; nothing for a character the code page lacks.
std::optional<unsigned char> codePage437Byte(char32_t character);

// The characters of a UTF-8 text; a malformed sequence gives U+FFFD (which no code page has).
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace platform
