#pragma once
// Port and country names in the program's character set, code page 437: the letters it has
// (ü, é, ñ, å, ...) as its bytes, the Latin letters it lacks (ø, ł, ã, ...) as their base letters.
#include <optional>
#include <string>

namespace dataset {

// Nothing when the text is not UTF-8 or holds a character with no letter of the code page.
std::optional<std::string> toCodePage437(const std::string& utf8);

}  // namespace dataset
