#include "tools/help/help_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace help {
namespace {

// A source with the given page sizes, every record "6 4 |LINE".
std::string sourceWithPages(std::initializer_list<int> sizes) {
  std::string s = "# a comment\n\n";
  int page = 0;
  for (int size : sizes) {
    s += "page " + std::to_string(++page) + "\n";
    for (int i = 0; i < size; ++i) s += "6 4 |LINE\n";
  }
  return s;
}

TEST(HelpSource, EncodesRecordsOf79Bytes) {
  std::string source = sourceWithPages({20, 20, 19, 22, 13});
  source.replace(source.find("6 4 |LINE"), 9, "12 300 |  Two leading blanks");
  EXPECT_THROW(parseHelpSource(source), HelpSourceError);  // column 300 is off the screen

  source = sourceWithPages({20, 20, 19, 22, 13});
  source.replace(source.find("6 4 |LINE"), 9, "12 5 |  Two leading blanks");
  const std::string bytes = encodeHelpFile(parseHelpSource(source));
  ASSERT_EQ(bytes.size(), 94u * 79u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x0c\x00\x05\x00", 4));
  EXPECT_EQ(bytes.substr(4, 75), "  Two leading blanks" + std::string(55, ' '));
  EXPECT_EQ(bytes.substr(79, 8), std::string("\x06\x00\x04\x00LINE", 8));
}

TEST(HelpSource, RefusesAnythingButTheFivePages) {
  const std::string good = sourceWithPages({20, 20, 19, 22, 13});
  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const std::string bad[] = {
      sourceWithPages({20, 20, 19, 22}),          // four pages
      sourceWithPages({20, 20, 19, 22, 14}),      // a record too many
      sourceWithPages({21, 19, 19, 22, 13}),      // 94 records, wrong split
      sourceWithPages({20, 20, 19, 22, 13, 1}),   // a sixth page
      with("page 2", "page 3"),                   // out of order
      "6 4 |before any page\n" + good,
      with("6 4 |LINE", "31 4 |LINE"),            // row off the screen
      with("6 4 |LINE", "6 0 |LINE"),             // column off the screen
      with("6 4 |LINE", "6 4 |" + std::string(76, 'x')),
      with("6 4 |LINE", "6 4 LINE"),              // no bar
      with("6 4 |LINE", "6 |LINE"),               // no column
  };
  for (const std::string& source : bad) EXPECT_THROW(parseHelpSource(source), HelpSourceError) << source.substr(0, 80);
  EXPECT_EQ(parseHelpSource(good).size(), 94u);
}

TEST(HelpSource, ErrorNamesTheLine) {
  try {
    parseHelpSource("page 1\n6 4 |ok\n6 99 |bad\n");
    FAIL();
  } catch (const HelpSourceError& e) {
    EXPECT_EQ(e.line, 3);
  }
}

// The program's own help text: it builds, stays inside the frame and names every key and file.
TEST(HelpSource, TheHelpTextFitsTheFrameAndCoversTheProgram) {
  std::ifstream in(KORVANEL_SOURCE_DIR "/data/help/help.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::vector<HelpRecord> records = parseHelpSource(text.str());
  ASSERT_EQ(records.size(), 94u);
  std::string all;
  for (const HelpRecord& r : records) {
    EXPECT_GE(r.row, 6) << r.text;   // below the heading and its rule
    EXPECT_LE(r.row, 28) << r.text;  // above the bottom of the frame
    EXPECT_LE(r.column + 75 - 1, 78) << r.text;  // the padded text stops short of the right edge
    all += r.text + "\n";
  }
  for (const char* word : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F10", "UP", "DOWN", "LEFT", "RIGHT",
                           "ENTER", "XD.DAT", "CC.DAT", "PD.DAT", "HC.DAT", "MOXI.HLP", "INSIGNE.GRH", ".OUT",
                           "PRINTER"})
    EXPECT_NE(all.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace help
