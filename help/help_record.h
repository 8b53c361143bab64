#pragma once
// The help file MOXI.HLP: a sequence of 79-byte records with no header: a 16-bit little-endian
// row, a 16-bit little-endian column and 75 bytes of text padded with blanks.  The viewer shows
// records 1 to 94 in five fixed pages.  tools/help builds the file with encodeHelpFile.
#include <array>
#include <cstddef>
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

// One record from its HelpRecordLength bytes; the text keeps its padding.
HelpRecord decodeHelpRecord(std::string_view bytes);

// The bytes of the help file.
std::string encodeHelpFile(const std::vector<HelpRecord>& records);

}  // namespace help
