#include "help/help_viewer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/screen_harness.h"
#include "help/help_record.h"

namespace help {
namespace {

using testing_support::ScreenHarness;

// A help file in the current folder whose records name their page and number; `records`
// cuts it short, `badRow` puts record 31 on that row.
void writeHelpFile(const ScreenHarness& h, long records = 94, int badRow = 0) {
  std::vector<HelpRecord> list;
  for (std::size_t p = 0; p < HelpPages.size(); ++p)
    for (long n = HelpPages[p].firstRecord; n <= HelpPages[p].lastRecord && n <= records; ++n)
      list.push_back({static_cast<int>(6 + n - HelpPages[p].firstRecord), 4,
                      "PAGE " + std::to_string(p + 1) + " RECORD " + std::to_string(n)});
  if (badRow) list[30].row = badRow;
  std::ofstream(h.root() / "MOXI.HLP", std::ios::binary) << encodeHelpFile(list);
}

std::unique_ptr<ScreenHarness> harness(const std::string& keys) {
  auto h = std::make_unique<ScreenHarness>(keys);
  h->state.titleLine1 = "TITLE ONE";
  return h;
}

bool screenIsClear(const ScreenHarness& h) {
  for (int r = 1; r <= 30; ++r)
    if (h.row(r) != std::string(80, ' ')) return false;
  return true;
}

TEST(HelpViewer, PagesForwardWithAnyKeyAndBackWithB) {
  auto h = harness("X X b");
  writeHelpFile(*h);
  EXPECT_FALSE(h->run(runHelp));
  EXPECT_EQ(h->text(3, 3, 9), "TITLE ONE");
  EXPECT_EQ(h->text(6, 4, 16), "PAGE 2 RECORD 21");
  EXPECT_EQ(h->text(25, 4, 16), "PAGE 2 RECORD 40");
  EXPECT_EQ(h->text(26, 4, 16), std::string(16, ' '));  // nothing left of page 3

  auto h2 = harness("B");  // B on the first page goes forward
  writeHelpFile(*h2);
  EXPECT_FALSE(h2->run(runHelp));
  EXPECT_EQ(h2->text(6, 4, 16), "PAGE 2 RECORD 21");
}

TEST(HelpViewer, LeavesWithAClearedScreenOnlyAfterTheLastPage) {
  auto h = harness("X X X X B X");
  writeHelpFile(*h);
  EXPECT_FALSE(h->run(runHelp));  // back to page 4, forward to page 5, which waits
  EXPECT_EQ(h->text(6, 4, 16), "PAGE 5 RECORD 82");
  EXPECT_EQ(h->text(18, 4, 16), "PAGE 5 RECORD 94");

  auto h2 = harness("X X X X X");
  writeHelpFile(*h2);
  EXPECT_TRUE(h2->run(runHelp));
  EXPECT_TRUE(screenIsClear(*h2));
}

TEST(HelpViewer, AMissingFileShowsItsErrorAndTheNextRunOpensItAgain) {
  auto h = harness("");
  EXPECT_TRUE(h->run(runHelp));
  EXPECT_EQ(h->text(25, 20, 21), "ERROR WITH HELP FILE ");
  EXPECT_EQ(h->state.errorContext, shell::ErrorContext::HelpFile);

  writeHelpFile(*h);
  EXPECT_FALSE(h->run(runHelp));  // now it shows page 1 and waits
  EXPECT_EQ(h->text(6, 4, 15), "PAGE 1 RECORD 1");
}

TEST(HelpViewer, ABadFileEndsTheViewerWithItsError) {
  struct Case {
    long records;
    int badRow;
  } cases[] = {{50, 0}, {94, 31}};  // a file that ends on page 3; a record below the screen
  for (const Case& c : cases) {
    auto h = harness("X X");
    writeHelpFile(*h, c.records, c.badRow);
    EXPECT_TRUE(h->run(runHelp));  // the script never reaches page 3's wait
    EXPECT_EQ(h->text(25, 20, 21), "ERROR WITH HELP FILE ") << c.records << " " << c.badRow;
  }
}

}  // namespace
}  // namespace help
