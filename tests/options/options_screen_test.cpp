// The options screen driven by its keys on a headless console.
#include <functional>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "options/options_screen.h"
#include "options/prediction_date_check.h"
#include "support/fixture_port.h"
#include "support/screen_harness.h"

namespace {

using shell::SessionState;
using testing_support::ScreenHarness;

// The harness's clock says 31 December 1999.
void chooseTestPort(SessionState& state) { testing_support::chooseFixturePort(state); }

std::string repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key + " ";
  return keys;
}

// The keys that put the marker on a field, counted in DOWN presses from the units.
std::string onField(int downs) { return repeated("DOWN", downs); }

struct Visit {
  explicit Visit(const std::string& keys, const std::function<void(SessionState&)>& preset = {}) : h(keys) {
    chooseTestPort(h.state);
    h.state.predictionMade = 1;
    if (preset) preset(h.state);
    returned = h.run(options::runOptionsScreen);
  }
  ScreenHarness h;
  bool returned = false;
};

TEST(OptionsScreen, ShowsTheOptionsOnEntry) {
  Visit v("", [](SessionState& s) {
    s.options.daylightSaving = "Y";
    s.options.daylightSavingMinutes = 90;
    s.options.draught = "Y";
    s.options.draughtValue = 2.5;
  });
  EXPECT_FALSE(v.returned);
  EXPECT_EQ(v.h.text(3, 3, 9), "TITLE ONE");
  EXPECT_EQ(v.h.text(6, 21, 26), "Current selection SOMEPORT");
  EXPECT_EQ(v.h.text(12, 5, 19), "Metres or Feet ? M ");
  EXPECT_EQ(v.h.text(14, 47, 4), " 24 ");
  EXPECT_EQ(v.h.text(16, 40, 3), " 1 ");
  EXPECT_EQ(v.h.text(18, 23, 1), "Y");
  // On entry the minutes and the draught are shown without their unit.
  EXPECT_EQ(v.h.text(18, 60, 12), " 90         ");
  EXPECT_EQ(v.h.text(20, 36, 1), "Y");
  EXPECT_EQ(v.h.text(20, 60, 10), "  2.5     ");
  EXPECT_EQ(v.h.text(22, 27, 10), "31/12/1999");
  EXPECT_EQ(v.h.text(22, 40, 12), "Day       31");
  EXPECT_EQ(v.h.text(24, 40, 12), "Month     12");
  EXPECT_EQ(v.h.text(26, 40, 12), "Year    1999");
  EXPECT_EQ(v.h.text(12, 53, 1), "<");
  EXPECT_EQ(v.h.console().textAttributeAt(12, 53), 15);
  EXPECT_EQ(v.h.console().textAttributeAt(12, 5), 7);
  EXPECT_EQ(v.h.console().textAttributeAt(22, 27), 15);
}

TEST(OptionsScreen, DefaultVisitReturnsAtOnceWithTheDateChosen) {
  Visit v("ENTER");
  EXPECT_TRUE(v.returned);
  EXPECT_EQ(v.h.state.options.dateChosen, 1);
  EXPECT_EQ(v.h.state.options.leapYear, 0);
  EXPECT_EQ(v.h.state.predictionMade, 1);
  EXPECT_EQ(v.h.row(12), std::string(80, ' '));  // left with the screen cleared
}

// One case per step worth pinning: the value reached, what the screen shows for it and whether
// the prediction made before the visit survives.
struct StepCase {
  const char* name;
  std::function<void(SessionState&)> preset;
  std::string keys;
  std::function<double(const SessionState&)> value;
  double expected;
  int row, column;
  std::string shown;
  double predictionMadeAfter;
};

double graphWindow(const SessionState& s) { return s.options.graphWindowHours; }
double dayCount(const SessionState& s) { return s.options.dayCount; }
double day(const SessionState& s) { return s.options.predictionDate.day; }
double month(const SessionState& s) { return s.options.predictionDate.month; }
double year(const SessionState& s) { return s.options.predictionDate.year; }
void threeDays(SessionState& s) { s.options.dayCount = 3; }
void none(SessionState&) {}

TEST(OptionsScreen, ArrowsStepEachFieldWithWrapAround) {
  const StepCase cases[] = {
      {"window 24 right wraps to 6", none, onField(1) + "RIGHT", graphWindow, 6, 14, 47, " 6  ", 1},
      {"window 6 left wraps to 24", none, onField(1) + "RIGHT LEFT", graphWindow, 24, 14, 47, " 24 ", 1},
      {"window 24 left", none, onField(1) + "LEFT", graphWindow, 18, 14, 47, " 18 ", 1},
      {"days up clears", none, onField(2) + "RIGHT", dayCount, 2, 16, 40, " 2 ", 0},
      {"days 2 to 3 clears", none, onField(2) + "RIGHT RIGHT", dayCount, 3, 16, 40, " 3 ", 0},
      {"days 1 left wraps to 3 and clears", none, onField(2) + "LEFT", dayCount, 3, 16, 40, " 3 ", 0},
      {"days 3 right wraps to 1 and keeps", threeDays, onField(2) + "RIGHT", dayCount, 1, 16, 40, " 1 ", 1},
      {"days 3 to 2 keeps", threeDays, onField(2) + "LEFT", dayCount, 2, 16, 40, " 2 ", 1},
      {"days 3 to 1 keeps", threeDays, onField(2) + "LEFT LEFT", dayCount, 1, 16, 40, " 1 ", 1},
      {"day 31 wraps to 1", none, onField(5) + "RIGHT", day, 1, 22, 27, "01/12/1999", 0},
      {"day 1 left wraps to 31", none, onField(5) + "RIGHT LEFT", day, 31, 22, 50, "31", 0},
      {"day left", none, onField(5) + "LEFT", day, 30, 22, 50, "30", 0},
      {"month 12 wraps to 1", none, onField(6) + "RIGHT", month, 1, 22, 27, "31/01/1999", 0},
      {"month 1 left wraps to 12", none, onField(6) + "RIGHT LEFT", month, 12, 24, 50, "12", 0},
      {"year up", none, onField(7) + "RIGHT", year, 2000, 22, 27, "31/12/2000", 0},
      {"year 9999 wraps to 0", [](SessionState& s) { s.options.predictionDate.year = 9999; }, onField(7) + "RIGHT",
       year, 0, 26, 48, "   0", 0},
      {"year 0 left wraps to 9999", [](SessionState& s) { s.options.predictionDate.year = 0; }, onField(7) + "LEFT",
       year, 9999, 22, 33, "9999", 0},
      {"up from the units reaches the year", none, "UP RIGHT", year, 2000, 26, 48, "2000", 0},
      {"down from the year reaches the units", none, onField(8) + "RIGHT", graphWindow, 24, 12, 22, "FT", 1},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    Visit v(c.keys, c.preset);
    EXPECT_EQ(c.value(v.h.state), c.expected);
    EXPECT_EQ(v.h.text(c.row, c.column, static_cast<int>(c.shown.size())), c.shown);
    // Changed values are drawn in the value colour.
    const int firstDrawn = c.column + static_cast<int>(c.shown.find_first_not_of(' '));
    EXPECT_EQ(v.h.console().textAttributeAt(c.row, firstDrawn), 15);
    EXPECT_EQ(v.h.state.predictionMade, c.predictionMadeAfter);
    EXPECT_EQ(v.h.state.reportParams.endDay, v.h.state.options.dayCount);
  }
}

TEST(OptionsScreen, MarkerMovesAndWraps) {
  Visit down(onField(1));
  EXPECT_EQ(down.h.text(12, 53, 1), " ");
  EXPECT_EQ(down.h.text(14, 53, 1), "<");
  Visit up("UP");
  EXPECT_EQ(up.h.text(12, 53, 1), " ");
  EXPECT_EQ(up.h.text(26, 53, 1), "<");
  EXPECT_EQ(up.h.console().textAttributeAt(26, 53), 15);
}

TEST(OptionsScreen, FunctionKeysDoNothing) {
  ScreenHarness h("F3 F8 RIGHT");
  chooseTestPort(h.state);
  h.console().trapKey(platform::keycode::F3, true);
  h.console().trapKey(platform::keycode::F8, true);
  EXPECT_FALSE(h.run(options::runOptionsScreen));
  EXPECT_EQ(h.state.options.units, "FT");
  EXPECT_EQ(h.state.options.graphWindowHours, 24);
}

TEST(OptionsScreen, DaylightSavingCycles) {
  struct Cycle {
    std::string key;
    std::vector<double> minutes;
  };
  const Cycle cycles[] = {{"RIGHT", {60, 90, 120, 150, 0}}, {"LEFT", {150, 120, 90, 60, 30, 0}}};
  for (const Cycle& cycle : cycles) {
    for (std::size_t presses = 1; presses <= cycle.minutes.size(); ++presses) {
      SCOPED_TRACE(cycle.key + " x " + std::to_string(presses));
      Visit v(onField(3) + repeated(cycle.key, static_cast<int>(presses)));
      double minutes = cycle.minutes[presses - 1];
      EXPECT_EQ(v.h.state.options.daylightSavingMinutes, minutes);
      EXPECT_EQ(v.h.state.options.daylightSaving, minutes == 0 ? "N" : "Y");
      EXPECT_EQ(v.h.text(18, 23, 1), minutes == 0 ? "N" : "Y");
      EXPECT_EQ(v.h.state.predictionMade, 0);
      if (minutes != 0) {
        char shown[16];
        std::snprintf(shown, sizeof shown, "%3.0f minutes", minutes);
        EXPECT_EQ(v.h.text(18, 60, 11), shown);
      } else {
        EXPECT_EQ(v.h.text(18, 60, 17), std::string(17, ' '));
      }
    }
  }
  // The way back to 60 from 30 goes right.
  Visit v(onField(3) + "LEFT LEFT LEFT LEFT LEFT RIGHT");
  EXPECT_EQ(v.h.state.options.daylightSavingMinutes, 60);
}

TEST(OptionsScreen, DraughtCyclesThroughItsRange) {
  Visit first(onField(4) + "RIGHT");
  EXPECT_EQ(first.h.state.options.draught, "Y");
  EXPECT_EQ(first.h.text(20, 36, 1), "Y");
  EXPECT_EQ(first.h.text(20, 60, 10), "  0.1 (M )");
  EXPECT_EQ(first.h.state.predictionMade, 1);

  Visit top(onField(4) + repeated("RIGHT", 999));
  EXPECT_EQ(top.h.text(20, 60, 10), " 99.9 (M )");
  Visit wrapped(onField(4) + repeated("RIGHT", 1000));
  EXPECT_EQ(wrapped.h.state.options.draught, "N");
  EXPECT_EQ(wrapped.h.state.options.draughtValue, 0);
  EXPECT_EQ(wrapped.h.text(20, 36, 1), "N");
  EXPECT_EQ(wrapped.h.text(20, 60, 11), std::string(11, ' '));

  Visit downFromNone(onField(4) + "LEFT");
  EXPECT_EQ(downFromNone.h.state.options.draughtValue, 99.9);
  EXPECT_EQ(downFromNone.h.text(20, 60, 10), " 99.9 (M )");
  Visit downInFeet(onField(4) + "LEFT", [](SessionState& s) { s.options.units = "FT"; });
  EXPECT_EQ(downInFeet.h.text(20, 60, 10), "327.6 (FT)");
  Visit backToNone(onField(4) + "RIGHT LEFT");
  EXPECT_EQ(backToNone.h.state.options.draught, "N");
  EXPECT_EQ(backToNone.h.state.options.draughtValue, 0);
}

TEST(OptionsScreen, UnitsToggleConvertsTheDraught) {
  auto draught = [](SessionState& s) {
    s.options.draught = "Y";
    s.options.draughtValue = 1.5;
  };
  Visit feet("RIGHT", draught);
  EXPECT_EQ(feet.h.state.options.units, "FT");
  EXPECT_EQ(feet.h.state.options.unitFactor, 3.28);
  EXPECT_EQ(feet.h.text(12, 22, 2), "FT");
  EXPECT_EQ(feet.h.text(20, 60, 10), "  4.9 (FT)");
  EXPECT_EQ(feet.h.state.predictionMade, 1);

  Visit back("RIGHT LEFT", draught);
  EXPECT_EQ(back.h.state.options.units, "M ");
  EXPECT_EQ(back.h.state.options.unitFactor, 1);
  EXPECT_NEAR(back.h.state.options.draughtValue, 1.5, 1e-12);
  EXPECT_EQ(back.h.text(20, 60, 10), "  1.5 (M )");

  // With no draught nothing is written on its row.
  Visit noDraught("RIGHT");
  EXPECT_EQ(noDraught.h.text(20, 60, 10), std::string(10, ' '));
}

TEST(OptionsScreen, InvalidDateIsRefusedUntilCorrected) {
  auto april31 = [](SessionState& s) { s.options.predictionDate = {31, 4, 2000}; };
  Visit refused("ENTER " + onField(5) + "LEFT", april31);
  EXPECT_FALSE(refused.returned);
  EXPECT_EQ(refused.h.text(28, 40, 22), "INVALID DATE REQUESTED");
  EXPECT_EQ(refused.h.state.options.dateChosen, 0);

  Visit corrected("ENTER " + onField(5) + "LEFT ENTER", april31);
  EXPECT_TRUE(corrected.returned);
  EXPECT_EQ(corrected.h.state.options.dateChosen, 1);
  EXPECT_EQ(corrected.h.state.options.leapYear, 1);
  EXPECT_EQ(corrected.h.state.options.predictionDate.day, 30);
}

TEST(PredictionDateCheck, GregorianRule) {
  struct Case {
    double day, month, year;
    bool valid;
    double leapYear;
  };
  const Case cases[] = {
      {29, 2, 1900, false, 0}, {29, 2, 2000, true, 1}, {29, 2, 1996, true, 1}, {28, 2, 1900, true, 0},
      {30, 2, 2000, false, 1}, {31, 4, 2001, false, 0}, {31, 11, 2000, false, 1}, {30, 6, 1999, true, 0},
      {31, 1, 1999, true, 0},  {31, 12, 0, true, 1},    {29, 2, 0, true, 1},      {29, 2, 9999, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
    options::DateCheck check = options::checkPredictionDate(c.day, c.month, c.year);
    EXPECT_EQ(check.valid, c.valid);
    EXPECT_EQ(check.leapYear, c.leapYear);
  }
}

}  // namespace
