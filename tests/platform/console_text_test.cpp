// The text grid: placement, whole-cell glyphs, wrapping, zones and scrolling.
#include "console_fixture.h"

#include "platform/dos_error.h"
#include "platform/font8x16.h"

using platform::Ending;

TEST_F(ConsoleTest, TextGoesToTheCursorAndEachCellIsDrawnWhole) {
  console.drawLine({0, 0}, {639, 479}, 14, platform::Shape::FilledBox);
  console.setColor(12);
  console.printAt(3, 35, "A ");
  EXPECT_EQ(textAt(3, 35, 2), "A ");
  EXPECT_EQ(console.textAttributeAt(3, 35), 12);
  EXPECT_EQ(console.cursorRow(), 3);
  EXPECT_EQ(console.cursorColumn(), 37);

  // Cell (3, 35) starts at pixel (272, 32): glyph pixels in colour 12, all others attribute 0,
  // also where the box had painted 14 before; the blank cell is wholly attribute 0.
  const auto& glyph = platform::font8x16['A'];
  for (int gy = 0; gy < 16; ++gy)
    for (int gx = 0; gx < 8; ++gx) {
      ASSERT_EQ(console.pixel(272 + gx, 32 + gy), (glyph[gy] & (0x80 >> gx)) ? 12 : 0) << gx << "," << gy;
      ASSERT_EQ(console.pixel(280 + gx, 32 + gy), 0);
    }
  EXPECT_EQ(console.pixel(271, 32), 14);
  EXPECT_EQ(console.pixel(288, 32), 14);
}

// A zone move always goes forward: text ending just before column 15 moves on to 29.
TEST_F(ConsoleTest, EndingsMoveTheCursor) {
  struct Case {
    int column;
    Ending ending;
    int row, expectedColumn;
  } cases[] = {
      {1, Ending::Stay, 5, 4},      {1, Ending::NewLine, 6, 1},   {1, Ending::NextZone, 5, 15},
      {11, Ending::NextZone, 5, 15}, {12, Ending::NextZone, 5, 29}, {57, Ending::NextZone, 5, 71},
      {67, Ending::NextZone, 5, 71}, {68, Ending::NextZone, 6, 1},  {78, Ending::NewLine, 6, 1},
  };
  for (const Case& c : cases) {
    console.locate(5, c.column);
    console.printText("abc", c.ending);
    EXPECT_EQ(console.cursorRow(), c.row) << c.column;
    EXPECT_EQ(console.cursorColumn(), c.expectedColumn) << c.column;
  }
}

TEST_F(ConsoleTest, TextWrapsPastColumn80) {
  console.printAt(2, 79, "xyz");
  EXPECT_EQ(textAt(2, 79, 2), "xy");
  EXPECT_EQ(textAt(3, 1, 1), "z");
  // Filling column 80 exactly does not move to the next row until more is printed.
  console.printAt(10, 71, "0123456789");
  EXPECT_EQ(console.cursorRow(), 10);
  console.printText("", Ending::NewLine);
  EXPECT_EQ(console.cursorRow(), 11);
  EXPECT_EQ(console.cursorColumn(), 1);
}

TEST_F(ConsoleTest, NewLineBelowRow30ScrollsScreenAndGrid) {
  console.setColor(15);
  console.printAt(1, 1, "top");
  console.printAt(30, 1, "bottom");
  console.drawLine({0, 479}, {639, 479}, 9);
  console.printText("", Ending::NewLine);
  EXPECT_EQ(console.cursorRow(), 30);
  EXPECT_EQ(textAt(29, 1, 6), "bottom");
  EXPECT_EQ(console.textAttributeAt(29, 1), 15);
  EXPECT_EQ(console.rowText(30), std::string(80, ' '));
  EXPECT_EQ(textAt(1, 1, 3), "   ");  // row 1 went off the top
  EXPECT_EQ(console.pixel(0, 463), 9);  // pixels moved up one text row too
  EXPECT_EQ(console.pixel(0, 479), 0);

  // A wrap off the last row scrolls as well.
  console.printAt(30, 80, "ab");
  EXPECT_EQ(textAt(29, 80, 1), "a");
  EXPECT_EQ(textAt(30, 1, 1), "b");
}

TEST_F(ConsoleTest, ClearScreenAndGraphicsMode) {
  console.setPalette(0, 0, 0, 40);
  console.setColor(3);
  console.printAt(4, 4, "x");
  console.clearScreen();
  EXPECT_EQ(console.rowText(4), std::string(80, ' '));
  EXPECT_EQ(console.pixel(30, 60), 0);
  EXPECT_EQ(console.cursorRow(), 1);
  EXPECT_EQ(console.cursorColumn(), 1);
  EXPECT_EQ(console.palette(0), (platform::Rgb6{0, 0, 40}));

  console.setGraphicsMode();
  EXPECT_EQ(console.palette(0), (platform::Rgb6{0, 0, 0}));
  EXPECT_EQ(console.palette(6), (platform::Rgb6{42, 21, 0}));
  EXPECT_EQ(console.palette(9), (platform::Rgb6{21, 21, 63}));
  console.printAt(1, 1, "X");
  EXPECT_EQ(console.textAttributeAt(1, 1), 7);

  frontend.setDisplayAvailable(false);
  try {
    console.setGraphicsMode();
    FAIL() << "no display must fail";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number, platform::err::NoGraphicsMode);
  }
}

TEST_F(ConsoleTest, LocateOutsideTheGridIsAnError) {
  for (auto [row, column] : {std::pair{0, 1}, {31, 1}, {1, 0}, {1, 81}})
    EXPECT_THROW(console.locate(row, column), platform::DosError);
}

TEST_F(ConsoleTest, HighBytesUseCodePage437Glyphs) {
  // 0xC4 is a horizontal box line: a full-width bar in the middle of the cell.
  console.printAt(1, 1, "\xC4");
  int lit = 0;
  for (int x = 0; x < 8; ++x) lit += console.pixel(x, 7) == 7;
  EXPECT_EQ(lit, 8);
  EXPECT_EQ(console.textAt(1, 1), '\xC4');
}
