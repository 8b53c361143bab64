#include "shell/text_helpers.h"

#include <gtest/gtest.h>

using namespace shell;

TEST(TwoDigitText, ExamplesAndFloorStoredBack) {
  struct Case { double in; const char* text; double stored; };
  for (const Case c : {Case{5, "05", 5}, {12, "12", 12}, {0, "00", 0}, {123, "23", 123}, {-5, "05", -5},
                       {9.99, "09", 9}, {-0.5, "01", -1}}) {
    double v = c.in;
    EXPECT_EQ(twoDigitText(v), c.text) << c.in;
    EXPECT_EQ(v, c.stored) << c.in;
  }
}

TEST(SignedTimeText, ExamplesAndFloorStoredBack) {
  struct Case { double in; const char* text; };
  for (const Case c : {Case{0, " 0000"}, {5, " 0005"}, {100, " 0100"}, {1030, " 1030"}, {-500, "-0500"},
                       {-1030, "-1030"}, {12345, " 12345"}, {930.75, " 0930"}, {-5, "-0005"}}) {
    double v = c.in;
    EXPECT_EQ(signedTimeText(v), c.text) << c.in;
  }
  double v = 930.4;
  signedTimeText(v);
  EXPECT_EQ(v, 930);
}

TEST(FloorMod, FloorBasedRemainder) {
  EXPECT_EQ(floorMod(45, 20), 5);
  EXPECT_EQ(floorMod(40, 20), 0);
  EXPECT_EQ(floorMod(-1, 360), 359);
  EXPECT_EQ(floorMod(725, 360), 5);
}

TEST(FormatPicture, WidthRoundingAndOverflow) {
  struct Case { double v; const char* picture; const char* text; };
  for (const Case c : {Case{51, "###", " 51"}, {29.9999999, "###", " 30"}, {1994, "####", "1994"},
                       {6.5, "###.#", "  6.5"}, {-1.25, "##.##", "-1.25"}, {0.5, "##.##", " 0.50"},
                       {4.567, "####.##", "   4.57"}, {3, "#", "3"}, {123.4, "##.##", "123.40"},
                       {99.95, "###.#", "100.0"}, {-0.004, "##.##", "-0.00"}, {-0.006, "##.##", "-0.01"}}) {
    EXPECT_EQ(formatPicture(c.v, c.picture), c.text) << c.v << " " << c.picture;
  }
}

TEST(GeneralNumber, BlankOrMinusDigitsBlank) {
  EXPECT_EQ(generalNumber(8), " 8 ");
  EXPECT_EQ(generalNumber(-14), "-14 ");
  EXPECT_EQ(generalNumber(0), " 0 ");
  EXPECT_EQ(generalNumber(2.5), " 2.5 ");
}
