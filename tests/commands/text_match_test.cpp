#include "commands/text_match.h"

#include <gtest/gtest.h>

using commands::foldedText;
using commands::matchName;
using commands::NameMatch;
using commands::wordsOf;

namespace {

TEST(TextMatch, FoldsCaseAccentsAndPunctuation) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Belém", "belem"},
      {"  SAN FRANCISCO (Golden Gate) ", "san francisco golden gate"},
      {"Straße", "strasse"},
      {"Ærøskøbing", "aeroskobing"},
      {"Świnoujście", "swinoujscie"},
      {"Constanța", "constanta"},
      {"St. John's", "st john s"},
      {"Île-d'Yeu", "ile d yeu"},
      {"Ꭰ Ω", "Ꭰ Ω"},  // other scripts stay as they are
      {"A\xC3", "a"},    // a broken UTF-8 byte separates, never crashes
  };
  for (const auto& c : cases) EXPECT_EQ(foldedText(c.text), c.folded) << c.text;
}

TEST(TextMatch, WholeWordsBeatBeginningsAndExactBeatsBoth) {
  auto match = [](const char* query, const char* name) {
    return matchName(wordsOf(foldedText(query)), wordsOf(foldedText(name)));
  };
  EXPECT_EQ(match("brest", "Brest"), NameMatch::Exact);
  EXPECT_EQ(match("san francisco", "San Francisco (Golden Gate)"), NameMatch::Words);
  EXPECT_EQ(match("san fran", "San Francisco (Golden Gate)"), NameMatch::Prefix);
  EXPECT_EQ(match("golden", "San Francisco (Golden Gate)"), NameMatch::Words);
  EXPECT_EQ(match("belem", "Belém USCGS"), NameMatch::Words);
  EXPECT_EQ(match("fran san", "San Francisco"), NameMatch::None);  // words in order
  EXPECT_EQ(match("rest", "Brest"), NameMatch::None);              // beginnings only
  EXPECT_EQ(match("san san", "San Francisco"), NameMatch::None);   // each word once
  EXPECT_EQ(match("", "Brest"), NameMatch::None);
}

TEST(TextMatch, EditDistanceAndWidth) {
  EXPECT_EQ(commands::editDistance("brst", "brest"), 1u);
  EXPECT_EQ(commands::editDistance("kitten", "sitting"), 3u);
  EXPECT_EQ(commands::editDistance("", "abc"), 3u);
  EXPECT_EQ(commands::displayWidth("Belém"), 5u);
  EXPECT_EQ(commands::displayWidth("48.3830°N"), 9u);
}

}  // namespace
