// The port chooser on the headless console: paging and its wrap-around, the cursor, refused
// choices and the two searches.  Each test runs F1 on a fresh data directory; "ENTER" accepts
// the default directory and the keys after it drive the chooser.
#include <gtest/gtest.h>

#include "selection/data_selection.h"
#include "portdata/portdata_fixture.h"
#include "screen_snapshots.h"
#include "support/screen_harness.h"

using selection_test::snapText;
using testing_support::ScreenHarness;

namespace {

// 45 ports: a list size of 60.
struct Chooser {
  explicit Chooser(const std::string& keys, const portdata_test::DataSet& set = portdata_test::dataSetWithPorts(45))
      : h("ENTER " + keys) {
    set.write(h.driveC() / "TIDEDATA");
    returned = h.run(selection::selectInputData);
  }
  // The port number shown on a row of the list (blank when the row is empty).
  std::string numberAt(int row) const { return h.text(row, 5, 4); }
  int markerRow() const {
    for (int row = 7; row <= 26; ++row)
      if (h.text(row, 3, 1) == ">") return row;
    return 0;
  }
  ScreenHarness h;
  bool returned = false;
};

TEST(PortChooser, OpensOnTheFirstPage) {
  Chooser c("");
  EXPECT_FALSE(c.returned);
  EXPECT_EQ(c.h.text(7, 54, 24), "Choose a port from the  ");
  EXPECT_EQ(c.h.text(20, 54, 10), "Port Name.");
  EXPECT_EQ(c.h.text(7, 5, 13), "0001  PORT 1 ");
  EXPECT_EQ(c.numberAt(26), "0020");
  EXPECT_EQ(c.markerRow(), 7);
  EXPECT_EQ(c.h.console().textAttributeAt(7, 3), 15);
  EXPECT_EQ(c.h.text(26, 54, 9), "         ");  // no "NOT FOUND" after the selection opened it
  EXPECT_TRUE(c.h.console().trapArmed(platform::keycode::Up));
  EXPECT_TRUE(c.h.console().trapArmed(platform::keycode::Down));
  EXPECT_FALSE(c.h.console().trapArmed(platform::keycode::Left));
}

// Where the window and the cursor end up after some keys.
struct MoveCase {
  const char* name;
  std::string keys;
  const char* firstShown;  // number on row 7
  const char* lastShown;   // number on row 26 ("    " for a blank row)
  int markerRow;
  double portIndex;
  int markerAttribute;
};

void PrintTo(const MoveCase& m, std::ostream* os) { *os << m.name; }

class ChooserMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(ChooserMoves, ShowTheRightWindow) {
  const auto& m = GetParam();
  Chooser c(m.keys);
  EXPECT_EQ(c.numberAt(7), m.firstShown);
  EXPECT_EQ(c.numberAt(26), m.lastShown);
  EXPECT_EQ(c.markerRow(), m.markerRow);
  EXPECT_EQ(c.h.state.portIndex, m.portIndex);
  EXPECT_EQ(c.h.console().textAttributeAt(m.markerRow, 3), m.markerAttribute);
}

std::string repeat(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key + " ";
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Paging, ChooserMoves,
    testing::Values(
        MoveCase{"DownWithinThePage", "DOWN DOWN", "0001", "0020", 9, 3, 15},
        MoveCase{"DownOffTheLastRow", repeat("DOWN", 20), "0021", "0040", 7, 21, 15},
        MoveCase{"UpFromTheFirstPage", "UP", "0041", "    ", 26, 60, 15},
        MoveCase{"DownFromRow26OfTheLastPageWraps", "UP DOWN", "0001", "0020", 7, 1, 15},
        MoveCase{"UpWithinThePage", "DOWN DOWN UP", "0001", "0020", 8, 2, 15},
        MoveCase{"ForwardFromRow9", "DOWN DOWN F", "0023", "0042", 7, 23, 7},
        MoveCase{"BackOnTheFirstPage", "B", "0041", "    ", 7, 41, 7},
        MoveCase{"ForwardPastTheLastPortWraps", "F F F", "0001", "0020", 7, 1, 7},
        MoveCase{"ForwardToAWindowBeyondTheList", "DOWN DOWN DOWN DOWN F F", "0045", "    ", 7, 45, 7},
        MoveCase{"LowerCaseKeysPageToo", "f b", "0001", "0020", 7, 1, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortChooser, RefusesEntriesWithoutAName) {
  // Entry 60 (empty, past the 45 ports) and entry 64 (past the list size of 60).
  for (const std::string& keys : {std::string("UP ENTER"), repeat("DOWN", 4) + "F F " + repeat("DOWN", 19) + "ENTER"}) {
    SCOPED_TRACE(keys);
    Chooser c(keys);
    EXPECT_FALSE(c.returned);
    EXPECT_EQ(c.h.text(21, 54, 14), "INVALID CHOICE");
    EXPECT_EQ(c.h.text(22, 54, 10), "Try again.");
    EXPECT_EQ(c.h.state.portChosen, 0);
  }
  // The refusal stays shown while browsing goes on; then a named entry is taken.
  Chooser c("UP ENTER DOWN ENTER");
  EXPECT_TRUE(c.returned);
  EXPECT_EQ(c.h.state.portIndex, 1);
}

portdata_test::DataSet searchSet() {
  portdata_test::DataSet set = portdata_test::dataSetWithPorts(5);
  set.ports = {{"AB12 ", "HARBOUR"}, {"ABCDE", "Quay"}, {"AB12 ", "HARBOUR"}, {"0004", "UNQUOTED"}, {"0005 ", "LAST"}};
  return set;
}

TEST(PortChooser, SearchesFindTheLastMatch) {
  struct Case {
    const char* keys;
    double portIndex;
  } cases[] = {
      {"N \"ab12\" ENTER", 3},     // case ignored, last match wins
      {"n \"abcdef\" ENTER", 2},   // cut to five characters
      {"N \"0005\" ENTER", 5},     // found through its stored trailing blank
      {"A \"harbour\" ENTER", 3},  // the later of two equal names
      {"a \"QUAY\" ENTER", 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.keys);
    Chooser c(k.keys, searchSet());
    EXPECT_TRUE(c.returned);
    EXPECT_EQ(c.h.state.portIndex, k.portIndex);
    EXPECT_EQ(c.h.state.lastSearchFound, 1);
    EXPECT_EQ(c.h.state.portChosen, 1);
  }
}

TEST(PortChooser, SearchScreens) {
  Chooser number("N", searchSet());
  EXPECT_EQ(number.h.text(7, 5, 20), "Enter Port Number.? ");
  EXPECT_FALSE(number.h.console().trapArmed(platform::keycode::Up));
  Chooser name("A", searchSet());
  EXPECT_EQ(name.h.text(7, 5, 18), "Enter Port Name.? ");
}

TEST(PortChooser, FailedSearchReturnsToTheFirstPage) {
  // "0004" stored without the trailing blank the search adds; "PORT" is only part of names.
  auto set = portdata_test::dataSetWithPorts(45);
  set.ports[3].number = "0004";
  for (const char* keys : {"F N \"0004\" ENTER", "DOWN A \"PORT\" ENTER"}) {
    SCOPED_TRACE(keys);
    Chooser c(keys, set);
    EXPECT_FALSE(c.returned);
    EXPECT_EQ(c.h.text(26, 54, 9), "NOT FOUND");
    EXPECT_EQ(c.numberAt(7), "0001");
    EXPECT_EQ(c.markerRow(), 7);
    EXPECT_EQ(c.h.state.portIndex, 1);
    EXPECT_EQ(c.h.state.lastSearchFound, 0);
    EXPECT_TRUE(c.h.console().trapArmed(platform::keycode::Down));
  }
}

}  // namespace
