#include <gtest/gtest.h>

#include "display/graph_header.h"
#include "graph_run.h"

namespace {

using testing_support::GraphRun;
using testing_support::repeated;

constexpr double BandCheckY = 60;  // inside the plot, below the curve and off the tick marks

TEST(TideGraphColours, DaylightModeTwoSetsThePaletteAndKeepsTheThreeBlues) {
  GraphRun g("");
  const platform::Rgb6 before1 = g.h.console().palette(1), before6 = g.h.console().palette(6),
                       before9 = g.h.console().palette(9);
  g.show();
  const platform::Console& c = g.h.console();
  const struct {
    int attribute;
    platform::Rgb6 colour;
  } expected[] = {{0, {0, 0, 40}},  {7, {42, 42, 42}}, {12, {63, 0, 0}},  {2, {0, 42, 0}},
                  {15, {63, 63, 63}}, {5, {42, 0, 42}}, {10, {0, 63, 0}}};
  for (const auto& e : expected) EXPECT_EQ(c.palette(e.attribute), e.colour) << "attribute " << e.attribute;
  EXPECT_EQ(c.palette(1), before1);
  EXPECT_EQ(c.palette(6), before6);
  EXPECT_EQ(c.palette(9), before9);
}

TEST(TideGraphColours, DaylightModeOneIsGreyOnBlackWithoutShading) {
  GraphRun g("");
  g.h.state.daylightMode = 1;
  g.show();
  const platform::Console& c = g.h.console();
  EXPECT_EQ(c.palette(0), (platform::Rgb6{0, 0, 0}));
  for (int a : {5, 7, 12, 2, 15, 10}) EXPECT_EQ(c.palette(a), (platform::Rgb6{42, 42, 42})) << "attribute " << a;
  EXPECT_EQ(g.pixelAt(g.xOfHour(12), BandCheckY), 0);
  EXPECT_EQ(g.pixelAt(g.xOfHour(4.5), BandCheckY), 0);
}

struct BandCheck {
  double hour;
  int attribute;
};

void expectBands(GraphRun& g, std::initializer_list<BandCheck> checks) {
  for (const BandCheck& b : checks)
    EXPECT_EQ(g.pixelAt(g.xOfHour(b.hour), BandCheckY), b.attribute) << "hour " << b.hour;
}

TEST(TideGraphShading, NightTwilightAndDaylightFollowTheSunTimesAndDaylightSaving) {
  GraphRun g("");
  g.show();
  expectBands(g, {{1, 0}, {3.8, 0}, {4.3, 6}, {4.8, 6}, {5.2, 9}, {12, 9}, {18.8, 9}, {19.3, 6}, {19.8, 6}, {20.3, 0}, {23.5, 0}});

  GraphRun dst("");
  dst.h.state.options.daylightSaving = "Y";
  dst.h.state.options.daylightSavingMinutes = 60;
  dst.show();
  // Clock time is an hour ahead of zone time: twilight now from 05:00 clock time.
  EXPECT_EQ(dst.pixelAt(52 + 4.5 * 24, BandCheckY), 0);
  EXPECT_EQ(dst.pixelAt(52 + 5.5 * 24, BandCheckY), 6);
  EXPECT_EQ(dst.pixelAt(52 + 20.5 * 24, BandCheckY), 6);
  EXPECT_EQ(dst.pixelAt(52 + 21.5 * 24, BandCheckY), 0);
}

TEST(TideGraphShading, BandsAreClampedToThePlotEdges) {
  // Six-hour window on 04:00..: twilight starts inside, everything runs past the right edge.
  GraphRun six("", 1, 6);
  six.show();
  EXPECT_EQ(six.pixelAt(500, BandCheckY), 6);  // 04:40
  EXPECT_EQ(six.pixelAt(620, BandCheckY), 9);  // 05:55, daylight up to the right edge
  EXPECT_EQ(six.pixelAt(640, BandCheckY), 0);  // outside the plot

  // Two days, window moved to 06:00-06:00: day 1's daylight starts left of the plot.
  GraphRun moved("F7", 2, 24);
  moved.show();
  ASSERT_EQ(moved.h.state.graph.windowStart, 37);
  expectBands(moved, {{6.2, 9}, {19.5, 6}, {21, 0}, {28.5, 6}, {29.5, 9}});
  EXPECT_EQ(moved.pixelAt(54, BandCheckY), 9);
}

TEST(TideGraphShading, ATwilightBandOffThePlotTakesItsDaylightBandWithIt) {
  GraphRun g("");
  engine::SunTimes& sun = g.h.state.results.sun;
  sun.twilightStart[0] = 30;
  sun.twilightEnd[0] = 31;
  g.show();
  expectBands(g, {{4.5, 0}, {12, 0}});
}

TEST(TideGraphShading, WithoutValidSunTimesTheWholePlotIsDaylight) {
  GraphRun g("");
  g.h.state.results.sun.sunTimesValid = 0;
  g.show();
  expectBands(g, {{0.2, 9}, {2, 9}, {4.5, 9}, {12, 9}, {23.8, 9}});
  EXPECT_EQ(g.pixelAt(30, BandCheckY), 0);
  EXPECT_EQ(g.pixelAt(300, 30), 0);
}

// With the fixture's scale a height h is at y = 184 + 160 h.
TEST(TideGraphLines, CurveDatumAndDraughtLieWhereTheScalePutsThem) {
  GraphRun g("");
  g.h.state.options.draught = "Y";
  g.h.state.options.draughtValue = 1.0;
  g.show();
  const engine::OneBasedTable<double>& heights = g.h.state.results.heights;
  for (int i : {5, 20, 38, 75, 110, 140})
    EXPECT_EQ(g.pixelAt(52 + 4 * i, 184 + 160 * heights[1 + i]), 7) << "sample " << 1 + i;
  EXPECT_EQ(g.pixelAt(64, 184), 5);  // datum between two marks
  EXPECT_EQ(g.pixelAt(76, 180), 5);  // a datum mark
  EXPECT_EQ(g.pixelAt(76, 188), 5);
  EXPECT_EQ(g.pixelAt(64, 344), 2);  // draught at 1.0 m
  EXPECT_EQ(g.pixelAt(76, 340), 2);

  GraphRun noDraught("");
  noDraught.h.state.options.draught = "N";
  noDraught.h.state.options.draughtValue = 1.0;
  noDraught.show();
  EXPECT_EQ(noDraught.pixelAt(64, 344), 0);
}

TEST(TideGraphLines, AnEighteenHourWindowSpacesSamplesSixteenThirdsApart) {
  GraphRun g("F7", 1, 18);  // samples 37 to 145
  g.show();
  const engine::OneBasedTable<double>& heights = g.h.state.results.heights;
  for (int i : {3, 30, 57, 85, 107})
    EXPECT_EQ(g.pixelAt(52 + i * 16.0 / 3, 184 + 160 * heights[37 + i]), 7) << "sample " << 37 + i;
}

TEST(TideGraphLines, DatumAndDraughtOnTheBottomEdgeAreLeftOut) {
  const struct {
    const char* name;
    double mean, amplitude;
    const char* bottomLabel;  // row 28, columns 2 to 6; not checked when null
  } cases[] = {
      // 0.2 .. 10.8 m: span 12, axisBottom 0, axisOffset 0, so the datum falls on y = 40.
      {"on the edge", 5.5, 5.3, "  0.0"},
      // 0.00008 .. 1.1 m: the grid stepped down by 0.1 ends at -1.2e-15, the datum at y = 40 + 3.8e-13.
      {"a hair above the edge", 0.55, 0.55, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphRun g("");
    for (long k = 1; k <= 435; ++k) g.h.state.results.heights[k] = c.mean + c.amplitude * std::cos((k - 1) * 0.0843);
    g.h.state.options.draught = "Y";
    g.h.state.options.draughtValue = 0;
    g.show();
    EXPECT_EQ(g.pixelAt(64, 40), 7);  // the border, not overdrawn
    EXPECT_EQ(g.pixelAt(76, 36), 0);  // no mark below the plot
    if (c.bottomLabel) EXPECT_EQ(g.h.text(28, 2, 5), c.bottomLabel);
  }
}

// The fixture's tide, or a cosine tide of its own (mean and amplitude in metres).
void useCosineTide(GraphRun& g, double mean, double amplitude) {
  for (long k = 1; k <= 435; ++k) g.h.state.results.heights[k] = mean + amplitude * std::cos((k - 1) * 0.0843);
}

TEST(TideGraphLabels, HeightLabelsFollowTheScale) {
  struct Label {
    int row;
    const char* text;  // columns 2 to 6
  };
  const struct {
    const char* name;
    double mean, amplitude;  // 0, 0: the fixture's tide
    std::vector<Label> labels;
  } cases[] = {
      {"a label on every tick row", 0, 0, {{28, " -0.9"}, {20, " -0.1"}, {10, "  0.9"}, {4, "  1.5"}}},
      // 0.27 .. 0.93 m: span 1.2, tick 0.05; the bottom edge is at 0.15.
      {"the finest scale labels every other row",
       0.6,
       0.33,
       {{28, "     "}, {27, "  0.2"}, {26, "     "}, {25, "  0.3"}, {5, "  1.3"}}},
      // 5.23 .. 7.07 m: the negative offset puts the bottom edge at 5.215, not on a tick.
      {"far above the datum the labels are off the grid", 6.15, 0.92, {{28, "  5.2"}, {27, "  5.3"}, {4, "  7.6"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GraphRun g("");
    if (c.amplitude != 0) useCosineTide(g, c.mean, c.amplitude);
    g.show();
    for (const Label& l : c.labels) EXPECT_EQ(g.h.text(l.row, 2, 5), l.text) << "row " << l.row;
  }
  GraphRun wide("");
  wide.show();
  EXPECT_EQ(wide.h.text(28, 1, 6), "  -0.9");  // the minus sign in column 2, column 1 blank
}

TEST(TideGraphLines, ACurveFarAboveTheDatumStartsFromTheOffsetEdge) {
  GraphRun g("");
  useCosineTide(g, 6.15, 0.92);
  g.show();
  const double h11 = g.h.state.results.heights[11];
  EXPECT_EQ(g.pixelAt(52 + 40, 40 - 2.35 + (h11 - 5.2) * 160), 7);  // a point of the curve
}

TEST(TideGraphHeader, PortPositionZoneAndDate) {
  GraphRun g("");
  g.show();
  EXPECT_EQ(g.h.text(1, 3, 8), "SOMEPORT");
  EXPECT_EQ(g.h.text(1, 44, 16), "TIME ZONE GMT   ");
  EXPECT_EQ(g.h.text(1, 60, 14), std::string(14, ' '));
  EXPECT_EQ(g.h.text(1, 74, 4), "0123");
  EXPECT_EQ(g.h.text(2, 4, 41), "NOWHERELAND    LAT 51 30 N  LONG   1  6 W");
  EXPECT_EQ(g.h.text(3, 4, 39), "Sat 01/01/2000   3 DAYS BEFORE SPRINGS ");
  EXPECT_EQ(g.pixelAt(320, 472), 1);   // the bar behind row 1
  EXPECT_EQ(g.pixelAt(320, 480), 12);  // its red outline

  GraphRun zone("");
  zone.h.state.portDetails.timeZone = -100;
  zone.h.state.options.daylightSaving = "Y";
  zone.h.state.options.daylightSavingMinutes = 60;
  zone.show();
  EXPECT_EQ(zone.h.text(1, 44, 15), "TIME ZONE -0100");
  EXPECT_EQ(zone.h.text(1, 60, 12), "+ 60 min DST");
}

TEST(TideGraphHeader, DayInViewGivesTheDateWeekdayAndSpringsOffset) {
  struct Case {
    int presses;
    double weekday;
    const char* row3;
  } cases[] = {
      {0, 6, "Sat 01/01/2000   3 DAYS BEFORE SPRINGS "},
      {3, 6, "Sat 01/01/2000   3 DAYS BEFORE SPRINGS "},  // window at 18:00, still day 1
      {4, 6, "Sun 02/01/2000   2 DAYS BEFORE SPRINGS "},
      {8, 6, "Mon 03/01/2000   1 DAY BEFORE SPRINGS  "},
      {8, 7, "Tue 03/01/2000   1 DAY BEFORE SPRINGS  "},  // Sunday + 2 wraps to Tuesday
  };
  for (const Case& c : cases) {
    GraphRun g(repeated("F7", c.presses), 3, 24);
    g.h.state.results.weekdayNumber = c.weekday;
    g.show();
    EXPECT_EQ(g.h.text(3, 4, 39), c.row3) << c.presses << " presses";
  }
}

TEST(TideGraphSetUp, DatesTheThreeDaysAcrossTheYearEnd) {
  GraphRun g("");
  g.h.state.results.dayNumber = engine::computeDayNumber(31, 12, 1999);
  display::setUpGraph(g.h.state);
  const auto& dates = g.h.state.graph.dayDates;
  const double expected[3][3] = {{31, 12, 1999}, {1, 1, 2000}, {2, 1, 2000}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dates[i].day, expected[i][0]) << "day " << i + 1;
    EXPECT_EQ(dates[i].month, expected[i][1]) << "day " << i + 1;
    EXPECT_EQ(dates[i].year, expected[i][2]) << "day " << i + 1;
  }
}

TEST(TideGraphHeader, SpringsTexts) {
  const struct {
    double s;
    const char* text;
  } cases[] = {{0, "  SPRINGS"},
               {1, "   1 DAY AFTER SPRINGS"},
               {7, "   7 DAYS AFTER SPRINGS"},
               {-1, "   1 DAY BEFORE SPRINGS "},
               {-6, "   6 DAYS BEFORE SPRINGS "}};
  for (const auto& c : cases) EXPECT_EQ(display::springsText(c.s), c.text) << c.s;
}

TEST(TideGraphHeader, DiurnalTideOrNoNoteAtAll) {
  const struct {
    const char* name;
    double diurnal1, diurnal2, semidiurnal;  // amplitudes of constituents 11, 20 and 61
    const char* row3;
  } cases[] = {
      {"diurnal: 0.5 / 0.3 > pi / 2", 0.3, 0.2, 0.3, "Sat 01/01/2000  DIURNAL TIDE  "},
      {"no principal solar term: no note", 0.1, 0.05, 0, "Sat 01/01/2000                "},
  };
  for (const auto& c : cases) {
    GraphRun g("");
    g.h.state.harmonics.heightAmplitude[11] = c.diurnal1;
    g.h.state.harmonics.heightAmplitude[20] = c.diurnal2;
    g.h.state.harmonics.heightAmplitude[61] = c.semidiurnal;
    g.show();
    EXPECT_EQ(g.h.text(3, 4, 30), c.row3) << c.name;
  }
}

TEST(TideGraphReadout, ShowsDayTimeAndHeightOfTheCursor) {
  GraphRun g("");
  g.show();
  EXPECT_EQ(g.h.text(3, 45, 28), "DAY 1 TIME 0000 HEIGHT  1.45");
  EXPECT_EQ(g.h.console().textAttributeAt(3, 45), 7);
}

// The cursor starts at 1.45 m: only a draught that is set and above it turns the readout green.
TEST(TideGraphReadout, BelowTheDraughtTheReadoutIsGreen) {
  const struct {
    const char* draught;
    double value;
    int attribute;
  } cases[] = {{"N", 0, 15}, {"Y", 1.5, 10}, {"N", 1.5, 15}, {"Y", 1.0, 15}};
  for (const auto& c : cases) {
    GraphRun g("");
    g.h.state.options.draught = c.draught;
    g.h.state.options.draughtValue = c.value;
    g.show();
    for (int column : {49, 55, 70})
      EXPECT_EQ(g.h.console().textAttributeAt(3, column), c.attribute)
          << c.draught << " " << c.value << ", column " << column;
  }
}

// The unit factor comes from the units whatever it was before, feet as 3.28 in single precision.
TEST(TideGraphUnits, FeetUseTheSinglePrecisionFactor) {
  const struct {
    const char* units;
    double factor;
    const char* readout;
    const char* letters;  // rows 10 to 15, column 1
  } cases[] = {{"FT", 3.2799999713897705, " 4.76", "FEET  "}, {"M ", 1, " 1.45", "METRES"}};
  for (const auto& c : cases) {
    GraphRun g("");
    g.h.state.options.units = c.units;
    g.h.state.options.unitFactor = 3.28;
    g.show();
    EXPECT_EQ(g.h.state.options.unitFactor, c.factor) << c.units;
    EXPECT_EQ(g.h.text(3, 68, 5), c.readout) << c.units;
    std::string letters;
    for (int row = 10; row <= 15; ++row) letters += g.h.text(row, 1, 1);
    EXPECT_EQ(letters, c.letters);
  }
}

TEST(TideGraphAxis, HourLabelsAndKeyHelp) {
  GraphRun day("");
  day.show();
  // Labels 0 .. 24 three columns apart, blank at both midnights.
  std::string expected24 = "  ";
  for (int h = 1; h <= 23; ++h) expected24 += (h < 10 ? "  " : " ") + std::to_string(h);
  expected24 += "   ";
  EXPECT_EQ(day.h.text(29, 6, 74), expected24);
  EXPECT_EQ(day.h.text(30, 1, 80),
            "   F6/F7 shift graph, L/R arrows height/time, D daylight, ENTER next screen.    ");

  // 18 hours, moved on by 6: labels 6 .. 24 every 4 columns, the midnight one blank.
  GraphRun eighteen("F7", 1, 18);
  eighteen.show();
  EXPECT_EQ(eighteen.h.text(29, 6, 2), " 6");
  EXPECT_EQ(eighteen.h.text(29, 10, 2), " 7");
  EXPECT_EQ(eighteen.h.text(29, 74, 2), "23");
  EXPECT_EQ(eighteen.h.text(29, 78, 2), "  ");
}

}  // namespace
