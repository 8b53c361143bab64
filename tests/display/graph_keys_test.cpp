#include <gtest/gtest.h>

#include "graph_run.h"
#include "shell/text_helpers.h"

namespace {

namespace key = platform::keycode;
using testing_support::GraphRun;
using testing_support::repeated;

TEST(GraphKeys, F7StopsAtTheLastWindowThatEndsByTheLastMidnight) {
  // Number of window positions by window length (rows) and day count (columns).
  const struct {
    double hours;
    int positions[3];
  } table[] = {{24, {1, 5, 9}}, {18, {2, 6, 10}}, {12, {3, 7, 11}}, {6, {4, 8, 12}}};
  for (const auto& row : table) {
    for (int days = 1; days <= 3; ++days) {
      GraphRun g(repeated("F7", 13), days, row.hours);
      g.show();
      EXPECT_EQ(g.h.state.graph.windowStart, 1 + 36 * (row.positions[days - 1] - 1))
          << row.hours << " hours, " << days << " days";
    }
  }
}

TEST(GraphKeys, WindowMovesPutTheCursorOnTheFirstSampleOfTheWindow) {
  GraphRun g("RIGHT RIGHT F7", 2, 12);
  g.show();
  const shell::GraphState& s = g.h.state.graph;
  EXPECT_EQ(s.windowStart, 37);
  EXPECT_EQ(s.windowOffset, 6 * 48);
  EXPECT_EQ(s.cursorSample, 37);
  EXPECT_EQ(s.cursorMinutes, 360);
  EXPECT_EQ(g.h.text(3, 55, 5), " 0600");

  GraphRun back("RIGHT RIGHT F7 RIGHT F6", 2, 12);
  back.show();
  const shell::GraphState& b = back.h.state.graph;
  EXPECT_EQ(b.windowStart, 1);
  EXPECT_EQ(b.windowOffset, 0);
  EXPECT_EQ(b.cursorSample, 1);
  EXPECT_EQ(b.cursorHeight, back.h.state.results.heights[1]);
}

TEST(GraphKeys, AWindowThatCannotMoveRedrawsWithTheCursorInPlace) {
  for (const char* keys : {"RIGHT F6", "RIGHT F7"}) {
    GraphRun g(keys);  // one day, 24 hours: a single position
    g.show();
    EXPECT_EQ(g.h.state.graph.windowStart, 1) << keys;
    EXPECT_EQ(g.h.state.graph.cursorSample, 2) << keys;
    EXPECT_EQ(g.h.text(3, 55, 5), " 0010") << keys;
  }
}

TEST(GraphKeys, ArrowsStepTheCursorAndWrapAroundTheShownSamples) {
  const struct {
    double days;
    std::string keys;
    double sample;
    const char* day;
    const char* time;
  } cases[] = {
      {1, "RIGHT", 2, "1", " 0010"},
      {1, repeated("RIGHT", 143), 144, "1", " 2350"},
      {1, repeated("RIGHT", 144), 145, "2", " 0000"},
      {1, repeated("RIGHT", 145), 1, "1", " 0000"},
      {1, "LEFT", 145, "2", " 0000"},
      {3, "LEFT", 433, "4", " 0000"},
      {3, "LEFT LEFT", 432, "3", " 2350"},
      {2, repeated("RIGHT", 150), 151, "2", " 0100"},
  };
  for (const auto& c : cases) {
    GraphRun g(c.keys, c.days);
    g.show();
    const shell::GraphState& s = g.h.state.graph;
    EXPECT_EQ(s.cursorSample, c.sample) << c.keys;
    EXPECT_EQ(g.h.text(3, 49, 1), c.day) << c.keys;
    EXPECT_EQ(g.h.text(3, 55, 5), c.time) << c.keys;
    EXPECT_EQ(g.h.text(3, 68, 5), shell::formatPicture(g.h.state.results.heights.at(c.sample), "##.##")) << c.keys;
  }
}

TEST(GraphKeys, DSwitchesTheColouringAndKeepsWindowAndCursor) {
  GraphRun once("F7 RIGHT D", 2);
  once.show();
  EXPECT_EQ(once.h.state.daylightMode, 1);
  EXPECT_EQ(once.h.console().palette(0), (platform::Rgb6{0, 0, 0}));
  EXPECT_EQ(once.h.state.graph.windowStart, 37);
  EXPECT_EQ(once.h.state.graph.cursorSample, 38);
  EXPECT_EQ(once.h.text(3, 55, 5), " 0610");

  GraphRun twice("F7 RIGHT d D", 2);
  twice.show();
  EXPECT_EQ(twice.h.state.daylightMode, 2);
  EXPECT_EQ(twice.h.console().palette(0), (platform::Rgb6{0, 0, 40}));
  EXPECT_EQ(twice.h.state.graph.cursorSample, 38);
}

TEST(GraphKeys, EnterAndQLeaveOtherKeysAreIgnored) {
  GraphRun enter("x 5 UP DOWN F1 ENTER");
  enter.h.state.quitRequested = 1;
  enter.h.console().trapKey(key::Up, true);
  EXPECT_TRUE(enter.show());
  EXPECT_EQ(enter.h.state.quitRequested, 0);
  EXPECT_EQ(enter.h.state.graph.cursorSample, 1);
  EXPECT_EQ(enter.h.state.daylightMode, 2);

  GraphRun quit("q");
  EXPECT_TRUE(quit.show());
  EXPECT_EQ(quit.h.state.quitRequested, 1);

  GraphRun waiting("x");
  EXPECT_FALSE(waiting.show());  // still waiting when the keys ran out
}

TEST(GraphKeys, TheGraphsKeysStayArmedAfterItIsLeft) {
  GraphRun g("ENTER");
  g.h.console().trapKey(key::Up, true);
  g.h.console().trapKey(key::Down, true);
  ASSERT_TRUE(g.show());
  for (int code : {key::F6, key::F7, key::Left, key::Right}) EXPECT_TRUE(g.h.console().trapArmed(code)) << code;
  for (int code : {key::Up, key::Down}) EXPECT_FALSE(g.h.console().trapArmed(code)) << code;
}

}  // namespace
