#include <gtest/gtest.h>

#include "display/results.h"
#include "prediction_fixture.h"
#include "support/screen_harness.h"

namespace {

using testing_support::ScreenHarness;

// Five events on day 1 (the last exactly at 24:00), an empty entry, three on day 2, two on
// day 3 and one after the third midnight.
void fillEvents(shell::SessionState& s, double dayCount) {
  testing_support::fillPrediction(s, dayCount);
  const engine::TideEvent events[] = {{120, 1.40},  {490, 0.20},  {860, 1.35},  {1230, 0.25},  {1440, 1.30},
                                      {1300, 0},    {1450, 0.30}, {1800, 1.42}, {2170.7, 0.22}, {2890, 1.33},
                                      {3600, 0.18}, {4330, 1.0}};
  long i = 1;
  for (const engine::TideEvent& e : events) s.results.tideEvents[i++] = e;
  for (int d = 0; d < 3; ++d) s.graph.dayDates[d] = shell::DayDate{1.0 + d, 1, 2000};
}

TEST(HighLowWaterTable, HeadingAndEventsDayByDay) {
  ScreenHarness h("");  // no key: the screen stays up when the script runs out
  fillEvents(h.state, 3);
  h.state.options.unitFactor = 1;
  EXPECT_FALSE(h.run(display::showHighLowWaterTable));

  EXPECT_EQ(h.text(3, 3, 10), "TITLE ONE ");
  EXPECT_EQ(h.text(6, 5, 27), "0123 SOMEPORT  NOWHERELAND ");
  EXPECT_EQ(h.text(7, 5, 25), "AGE OF MOON :-  24  DAYS ");
  EXPECT_EQ(h.text(8, 5, 16), "TIME ZONE GMT   ");
  EXPECT_EQ(h.text(9, 23, 30), "HIGH AND LOW WATERS (METRES). ");
  EXPECT_EQ(h.text(10, 5, 17), "DAY 1 01/01/2000 ");
  EXPECT_EQ(h.text(11, 3, 73), " 0200   1.40         0810   0.20         1420   1.35         2030   0.25 ");
  EXPECT_EQ(h.text(12, 3, 20), " 2400   1.30        ");
  EXPECT_EQ(h.text(14, 5, 17), "DAY 2 02/01/2000 ");
  EXPECT_EQ(h.text(15, 3, 53), " 0010   0.30         0600   1.42         1210   0.22 ");
  EXPECT_EQ(h.text(16, 3, 13), std::string(13, ' '));
  EXPECT_EQ(h.text(18, 5, 17), "DAY 3 03/01/2000 ");
  EXPECT_EQ(h.text(19, 3, 33), " 0010   1.33         1200   0.18 ");
  EXPECT_EQ(h.text(19, 43, 13), std::string(13, ' '));  // 4330 is after the last day
  EXPECT_EQ(h.text(28, 5, 27), "Press any key to continue. ");
  EXPECT_EQ(h.console().textAttributeAt(11, 23), 7);
}

TEST(HighLowWaterTable, OneDayShowsNoLaterDays) {
  ScreenHarness h("");
  fillEvents(h.state, 1);
  h.state.options.unitFactor = 1;
  h.run(display::showHighLowWaterTable);
  EXPECT_EQ(h.text(12, 3, 13), " 2400   1.30 ");
  for (int row : {14, 15, 18, 19}) EXPECT_EQ(h.row(row), std::string(80, ' ')) << "row " << row;
}

TEST(HighLowWaterTable, HeightsBelowTheDraughtAreGreenAndFeetAreConverted) {
  ScreenHarness h("");
  fillEvents(h.state, 3);
  h.state.options.unitFactor = 1;
  h.state.options.draughtValue = 0.25;
  h.run(display::showHighLowWaterTable);
  const struct {
    int row, column, attribute;
  } cells[] = {{11, 3, 7}, {11, 23, 10}, {11, 63, 7}, {15, 43, 10}, {19, 23, 10}, {19, 3, 7}};
  for (const auto& c : cells)
    EXPECT_EQ(h.console().textAttributeAt(c.row, c.column + 8), c.attribute) << c.row << "," << c.column;

  ScreenHarness feet("");
  fillEvents(feet.state, 1);
  feet.state.options.units = "FT";
  feet.state.options.unitFactor = static_cast<double>(3.28f);
  feet.run(display::showHighLowWaterTable);
  EXPECT_EQ(feet.text(9, 23, 27), "HIGH AND LOW WATERS (FEET).");
  EXPECT_EQ(feet.text(11, 3, 13), " 0200   4.59 ");
  EXPECT_EQ(feet.text(11, 23, 13), " 0810   0.66 ");
}

TEST(HighLowWaterTable, ZoneDaylightSavingAndMoonAgeOfOneDay) {
  ScreenHarness h("");
  fillEvents(h.state, 1);
  h.state.portDetails.timeZone = -100;
  h.state.options.daylightSavingMinutes = 60;
  h.state.results.moonAgeDays = 1;
  h.run(display::showHighLowWaterTable);
  EXPECT_EQ(h.text(7, 5, 24), "AGE OF MOON :-  1  DAY  ");
  EXPECT_EQ(h.text(8, 5, 56), "TIME ZONE -0100  PLUS  60 MINUTES DAYLIGHT SAVING TIME  ");
}

// With a printer: the prompt offers P; after any key the screen is cleared.
TEST(HighLowWaterTable, PromptAndKeyWithAndWithoutPrinter) {
  ScreenHarness offered("");
  fillEvents(offered.state, 1);
  offered.state.printerPresent = 1;
  offered.run(display::showHighLowWaterTable);
  EXPECT_EQ(offered.text(28, 5, 45), "Press P to print, any other key to continue. ");

  // Arrow keys left armed by the graph do not end the wait.
  ScreenHarness armed("RIGHT F6");
  fillEvents(armed.state, 1);
  armed.console().trapKey(platform::keycode::Right, true);
  armed.console().trapKey(platform::keycode::F6, true);
  EXPECT_FALSE(armed.run(display::showHighLowWaterTable));
  EXPECT_EQ(armed.state.pendingKey, platform::keycode::F6);

  ScreenHarness noPrinter("P");
  fillEvents(noPrinter.state, 1);
  noPrinter.console().openPrinter();
  EXPECT_TRUE(noPrinter.run(display::showHighLowWaterTable));
  EXPECT_EQ(noPrinter.printed(), "");
  EXPECT_EQ(noPrinter.row(11), std::string(80, ' '));

  ScreenHarness other("x");
  fillEvents(other.state, 1);
  other.state.printerPresent = 1;
  other.console().openPrinter();
  EXPECT_TRUE(other.run(display::showHighLowWaterTable));
  EXPECT_EQ(other.printed(), "");
}

std::string printedTable(ScreenHarness& h) {
  h.state.printerPresent = 1;
  h.console().openPrinter();
  EXPECT_TRUE(h.run(display::showHighLowWaterTable));
  return h.printed();
}

TEST(HighLowWaterPrint, ThreeDaysWithoutDaylightSaving) {
  ScreenHarness h("p");
  fillEvents(h.state, 3);
  h.state.options.unitFactor = 1;
  EXPECT_EQ(printedTable(h),
            "TITLE ONE\r\n"
            "TITLE TWO\r\n"
            "              ==============================================\r\n"
            "\r\n"
            "0123 SOMEPORT  NOWHERELAND\r\n"
            "LATITUDE   51 30 N   LONGITUDE     1   6 W\r\n"
            "TIME ZONE  GMT  AGE OF MOON :-  24  DAYS\r\n"
            "\r\n"
            "HIGH AND LOW WATERS (METRES).\r\n"
            "\r\n"
            "DAY 1 01/01/2000\r\n"
            " 0200  1.40  0810  0.20  1420  1.35  2030  0.25  2400  1.30 \r\n"
            "DAY 2 02/01/2000\r\n"
            " 0010  0.30  0600  1.42  1210  0.22 \r\n"
            "DAY 3 03/01/2000\r\n"
            " 0010  1.33  1200  0.18 \f\r\n");
}

TEST(HighLowWaterPrint, HeadingVariants) {
  // Daylight saving ends the zone line and adds an empty line; an age of 1 reads DAY and
  // its line is followed directly by the waters line.
  ScreenHarness dst("P");
  fillEvents(dst.state, 1);
  dst.state.portDetails.timeZone = -100;
  dst.state.options.daylightSavingMinutes = 60;
  dst.state.results.moonAgeDays = 1;
  dst.state.options.units = "FT";
  dst.state.options.unitFactor = static_cast<double>(3.28f);
  const std::string printed = printedTable(dst);
  EXPECT_NE(printed.find("W\r\n"
                         "TIME ZONE  -0100  PLUS  60 MINUTES DAYLIGHT SAVING TIME\r\n"
                         "\r\n"
                         "AGE OF MOON :-  1  DAY\r\n"
                         "HIGH AND LOW WATERS (FEET).\r\n"
                         "\r\n"
                         "DAY 1 01/01/2000\r\n"
                         " 0200  4.59  0810  0.66 "),
            std::string::npos)
      << printed;

  ScreenHarness joined("P");
  fillEvents(joined.state, 1);
  joined.state.results.moonAgeDays = 1;
  joined.state.options.unitFactor = 1;
  EXPECT_NE(printedTable(joined).find("W\r\nTIME ZONE  GMT  AGE OF MOON :-  1  DAY\r\nHIGH AND LOW WATERS (METRES).\r\n"),
            std::string::npos);
}

}  // namespace
