#pragma once
// Names in the data files are in the program's character set, code page 437; the commands
// write UTF-8.
#include <string>
#include <string_view>

namespace commands {

std::string utf8FromCodePage437(std::string_view text);

}  // namespace commands
