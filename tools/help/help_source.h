#pragma once
// The readable source of the help file MOXI.HLP (whose records help/help_record.h describes).
//
// The source (data/help/help.txt) is plain text, one record a line:
//   # a comment            lines starting with '#', and empty lines, are ignored
//   page 2                 starts the next page (pages come in order 1 to 5)
//   7 4 |Some text         row, column, then the text after '|' exactly as written
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_record.h"

namespace help {

// A source the tool refuses, with the line (from 1) where the fault was found.
struct HelpSourceError : std::runtime_error {
  int line;
  HelpSourceError(int lineNumber, const std::string& message)
      : std::runtime_error(message), line(lineNumber) {}
};

// The records of a source, in file order; refuses anything but five pages of exactly the
// sizes above, rows outside 1..30, columns outside 1..80 and texts longer than 75 characters.
std::vector<HelpRecord> parseHelpSource(std::string_view source);

}  // namespace help
