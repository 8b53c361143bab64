// Drawing in the logical window: mapping, lines and boxes, clipping, flood fill, circles.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "console_fixture.h"

using platform::Point;
using platform::Sense;
using platform::Shape;

namespace {
int countPixels(const platform::Console& console, int attribute) {
  int n = 0;
  for (std::uint8_t p : console.pixels()) n += p == attribute;
  return n;
}
}  // namespace

TEST_F(ConsoleTest, WindowCornersMapToScreenCornersInBothSenses) {
  EXPECT_EQ(console.mapX(17.4), 17);  // pixel coordinates until a window is set
  EXPECT_EQ(console.mapY(17.5), 18);

  console.setWindow(0, 0, 81, 30.5, Sense::Chart);
  EXPECT_EQ(console.mapX(0), 0);
  EXPECT_EQ(console.mapX(81), 639);
  EXPECT_EQ(console.mapY(0), 479);
  EXPECT_EQ(console.mapY(30.5), 0);
  EXPECT_EQ(console.mapX(40.5), 320);  // 319.5 rounds up

  console.setWindow(0, 0, 639, 399, Sense::Screen);
  EXPECT_EQ(console.mapY(0), 0);
  EXPECT_EQ(console.mapY(399), 479);
  EXPECT_EQ(console.mapX(275), 275);
  EXPECT_EQ(console.mapY(172), 206);  // 172 * 479 / 399 = 206.5
  // Drawing uses the same rounding as mapX/mapY.
  console.drawLine({275, 172}, {275, 172}, 5);
  EXPECT_EQ(console.pixel(275, 206), 5);

  EXPECT_THROW(console.setWindow(1, 0, 1, 5, Sense::Screen), platform::DosError);
  console.setGraphicsMode();  // back to pixel coordinates
  EXPECT_EQ(console.mapY(399), 399);
}

TEST_F(ConsoleTest, LinesBoxesAndFilledBoxes) {
  console.drawLine({10, 10}, {13, 11}, 4);
  for (auto [x, y] : {std::pair{10, 10}, {11, 10}, {12, 11}, {13, 11}}) EXPECT_EQ(console.pixel(x, y), 4) << x;
  EXPECT_EQ(countPixels(console, 4), 4);

  console.setColor(6);
  console.drawLine({100, 50}, {50, 80}, -1, Shape::Box);  // corners in any order
  EXPECT_EQ(console.pixel(50, 50), 6);
  EXPECT_EQ(console.pixel(100, 80), 6);
  EXPECT_EQ(console.pixel(75, 50), 6);
  EXPECT_EQ(console.pixel(50, 65), 6);
  EXPECT_EQ(console.pixel(75, 65), 0);
  EXPECT_EQ(countPixels(console, 6), 2 * 51 + 2 * 29);

  console.drawLine({200, 200}, {209, 204}, 9, Shape::FilledBox);
  EXPECT_EQ(countPixels(console, 9), 10 * 5);
  EXPECT_EQ(console.pixel(209, 204), 9);
}

TEST_F(ConsoleTest, EverythingIsClippedAndOffScreenIsNoError) {
  console.drawLine({-100, -100}, {700, 700}, 3);
  EXPECT_EQ(console.pixel(0, 0), 3);
  EXPECT_EQ(console.pixel(479, 479), 3);
  EXPECT_EQ(countPixels(console, 3), 480);

  console.drawLine({600, -20}, {700, 10}, 2, Shape::FilledBox);
  EXPECT_EQ(countPixels(console, 2), 40 * 11);
  console.drawLine({-5, -5}, {-1, 500}, 2, Shape::Box);
  console.drawLine({1e12, 0}, {1e12, 5}, 2);
  console.drawCircle({2000, 2000}, 5, 2, 0, 0, 1);
  console.paint({-1, 3}, 2, 2);
  EXPECT_EQ(countPixels(console, 2), 40 * 11);
}

// The walk every line drew before lines were clipped: Bresenham from end to end, pixel by pixel,
// keeping the pixels on the screen.
void walkWholeLine(std::vector<std::uint8_t>& screen, int x0, int y0, int x1, int y1, int attribute) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (x0 >= 0 && x0 < 640 && y0 >= 0 && y0 < 480) screen[static_cast<std::size_t>(y0) * 640 + x0] = attribute;
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

TEST_F(ConsoleTest, ClippedLinesArePixelForPixelTheWholeWalk) {
  std::mt19937 random(20260103);
  // Ends on the screen, near it, and far off it (where pixels are pinned at 100000).
  const int reaches[] = {700, 3000, 120000};
  std::vector<std::uint8_t> expected(640 * 480, 0);
  for (int screen = 0; screen < 60; ++screen) {
    for (int line = 1; line <= 60; ++line) {
      const int reach = reaches[(screen + line) % 3];
      std::uniform_int_distribution<int> coordinate(-reach, reach);
      int x0 = coordinate(random) + 320, y0 = coordinate(random) + 240;
      int x1 = coordinate(random) + 320, y1 = coordinate(random) + 240;
      if (line % 7 == 0) y1 = y0;                // level
      if (line % 11 == 0) x1 = x0;               // upright
      if (line % 13 == 0) y1 = y0 + (x1 - x0);   // diagonal
      if (line % 17 == 0) x1 = x0, y1 = y0;      // a point
      const int attribute = line % 15 + 1;
      console.drawLine(Point(x0, y0), Point(x1, y1), attribute);
      walkWholeLine(expected, std::clamp(x0, -100000, 100000), std::clamp(y0, -100000, 100000),
                    std::clamp(x1, -100000, 100000), std::clamp(y1, -100000, 100000), attribute);
    }
    ASSERT_EQ(console.pixels(), expected) << "screen " << screen;
  }
}

TEST_F(ConsoleTest, PaintFillsTheWholeScreenWithoutRecursion) {
  console.paint({320, 240}, 5, 15);
  EXPECT_EQ(countPixels(console, 5), 640 * 480);
  // Fill and border the same, as the tide graph paints its plot.
  console.paint({0, 0}, 9, 9);
  EXPECT_EQ(countPixels(console, 9), 640 * 480);
}

TEST_F(ConsoleTest, PaintStopsAtTheBorderAndReachesEveryCorner) {
  // A "C" shape: the fill must run round the inner wall to reach the far side.
  console.drawLine({100, 100}, {200, 200}, 1, Shape::Box);
  console.drawLine({100, 150}, {180, 150}, 1);
  console.drawLine({150, 120}, {150, 120}, 4);  // a stray pixel of another colour is painted over
  console.paint({120, 170}, 2, 1);
  EXPECT_EQ(console.pixel(120, 120), 2);
  EXPECT_EQ(console.pixel(150, 120), 2);
  EXPECT_EQ(console.pixel(199, 101), 2);
  EXPECT_EQ(console.pixel(100, 150), 1);
  EXPECT_EQ(console.pixel(50, 50), 0);
  EXPECT_EQ(countPixels(console, 2), 99 * 99 - 80);

  // A start point of the border attribute paints nothing.
  console.paint({100, 100}, 7, 1);
  EXPECT_EQ(countPixels(console, 7), 0);
}

TEST_F(ConsoleTest, CirclesArcsAndAspect) {
  auto on = [&](int x, int y) { return console.pixel(x, y) != 0; };
  console.drawCircle({320, 240}, 100, 4, 0, 0, 1);
  EXPECT_TRUE(on(420, 240) && on(220, 240) && on(320, 140) && on(320, 340));
  EXPECT_TRUE(on(320 + 71, 240 - 71));
  EXPECT_FALSE(on(320, 240));

  console.clearScreen();
  console.drawCircle({320, 240}, 100, 4, 0, 0, 0.5);  // y radius 50
  EXPECT_TRUE(on(420, 240) && on(320, 190) && on(320, 290));
  EXPECT_FALSE(on(320, 140));

  console.clearScreen();
  console.drawCircle({320, 240}, 100, 4, 0, 0, 2);  // y radius 100, x radius 50
  EXPECT_TRUE(on(370, 240) && on(320, 140));
  EXPECT_FALSE(on(420, 240));

  // Counter-clockwise as seen on the screen: 0 to pi is the upper half.
  console.clearScreen();
  console.drawCircle({320, 240}, 100, 4, 0, std::numbers::pi, 1);
  EXPECT_TRUE(on(420, 240) && on(320, 140) && on(220, 240));
  EXPECT_FALSE(on(320, 340));
  console.clearScreen();
  console.drawCircle({320, 240}, 100, 4, std::numbers::pi / 2, std::numbers::pi, 1);
  EXPECT_TRUE(on(320, 140) && on(220, 240));
  EXPECT_FALSE(on(420, 240) || on(320, 340));

  // In a window the radius counts in x units; in chart sense the upper half is still up.
  console.clearScreen();
  console.setWindow(0, 0, 63.9, 47.9, Sense::Chart);
  console.drawCircle({32, 24}, 10, 4, 0, std::numbers::pi, 1);
  const int cx = console.mapX(32), cy = console.mapY(24);
  EXPECT_TRUE(on(cx + 100, cy) && on(cx, cy - 100));
  EXPECT_FALSE(on(cx, cy + 100));

  EXPECT_THROW(console.drawCircle({1, 1}, 1, 4, 0, 0, 0), platform::DosError);
}
