#pragma once
// The help file MOXI.HLP and its readable source.
//
// The help file is a sequence of 79-byte records with no header: a 16-bit little-endian row,
// a 16-bit little-endian column and 75 bytes of text padded with blanks.  The viewer shows
// records 1 to 94 in five fixed pages.
//
// The source (data/help/help.txt) is plain text, one record a line:
//   # a comment            lines starting with '#', and empty lines, are ignored
//   page 2                 starts the next page (pages come in order 1 to 5)
//   7 4 |Some text         row, column, then the text after '|' exactly as written
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace help {

inline constexpr std::size_t HelpRecordLength = 79;
inline constexpr std::size_t HelpTextLength = 75;

struct HelpPage {
  long firstRecord, lastRecord;
};
inline constexpr std::array<HelpPage, 5> HelpPages{{{1, 20}, {21, 40}, {41, 59}, {60, 81}, {82, 94}}};

struct HelpRecord {
  int row = 1, column = 1;
  std::string text;  // at most 75 characters; padded when encoded
};

// A source the tool refuses, with the line (from 1) where the fault was found.
struct HelpSourceError : std::runtime_error {
  int line;
  HelpSourceError(int lineNumber, const std::string& message)
      : std::runtime_error(message), line(lineNumber) {}
};

// The records of a source, in file order; refuses anything but five pages of exactly the
// sizes above, rows outside 1..30, columns outside 1..80 and texts longer than 75 characters.
std::vector<HelpRecord> parseHelpSource(std::string_view source);

// The bytes of the help file.
std::string encodeHelpFile(const std::vector<HelpRecord>& records);

}  // namespace help
