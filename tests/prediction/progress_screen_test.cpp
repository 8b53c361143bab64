// The progress screen fed by the real engine, and the F3 / F4 road through runPrediction.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run_engine.h"
#include "prediction/prediction_run.h"
#include "prediction/progress_picture.h"
#include "prediction/progress_screen.h"
#include "support/fixture_port.h"
#include "support/screen_harness.h"

namespace {

using engine::ProgressDisplay;
using prediction::ProgressPicture;
using shell::SessionState;
using testing_support::ScreenHarness;

void chooseTestPort(SessionState& state) {
  testing_support::chooseFixturePort(state);
  state.options.dateChosen = 1;
  state.options.predictionDate = {31, 12, 1999};
  for (int k = 1; k <= engine::ConstituentCount; ++k) {
    state.constituents.doodsonCode[k] = "ZZZZZZZ";
    state.constituents.nodalCode[k] = "ZZZZZZZZ";
    state.constituents.speed[k] = 0;
  }
}

// One constituent of 1 m turning every 360 minutes: turning points at 0, 359.5, 720, ...
// so three days give 5 + 5 + 4 events.
void singleConstituent(SessionState& state) {
  chooseTestPort(state);
  state.constituents.speed[1] = 0.5;
  state.harmonics.heightAmplitude[1] = 1;
  state.harmonics.eventAmplitude[1] = 1;
}

// Forwards to the picture and notes what the screen shows right after chosen notifications.
class Watcher : public ProgressDisplay {
 public:
  Watcher(ProgressPicture& picture, ScreenHarness& h) : picture_(picture), h_(h) {}

  struct Labels {
    std::string day;
    std::array<int, 3> phaseColours;
    int sternPixel;  // the stern of the ship in side view, drawn before the run
  };
  std::vector<Labels> labels;       // after every dayStarted and phaseStarted
  std::vector<std::string> counts;  // row 28 after every eventsFound

  void dayStarted(int d) override {
    picture_.dayStarted(d);
    note();
  }
  void phaseStarted(int p) override {
    picture_.phaseStarted(p);
    note();
  }
  void eventsFound(int n) override {
    picture_.eventsFound(n);
    counts.push_back(h_.text(28, 63, 14));
  }
  void limitReached() override { picture_.limitReached(); }
  void constituentDone(int k) override { picture_.constituentDone(k); }
  void heightDone(double z) override { picture_.heightDone(z); }
  void slopeTermDone(double c) override { picture_.slopeTermDone(c); }
  void searchStarted() override { picture_.searchStarted(); }
  void runFinished() override { picture_.runFinished(); }

 private:
  void note() {
    platform::Console& c = h_.console();
    labels.push_back({h_.text(15, 70, 7),
                      {c.textAttributeAt(15, 5), c.textAttributeAt(20, 5), c.textAttributeAt(25, 5)},
                      c.pixel(c.mapX(41.8), c.mapY(18.25))});
  }
  ProgressPicture& picture_;
  ScreenHarness& h_;
};

int pixelAt(ScreenHarness& h, double x, double y) {
  platform::Console& c = h.console();
  return c.pixel(c.mapX(x), c.mapY(y));
}

bool toneWasTheClosingOne(ScreenHarness& h, std::size_t index) {
  const auto& tones = h.frontend().tones();
  return index < tones.size() && tones[index].hertz == 384 && std::abs(tones[index].seconds - 5 / 18.2) < 1e-9;
}

TEST(ProgressScreen, HeaderPhaseLinesAndPicture) {
  ScreenHarness h;
  singleConstituent(h.state);
  ProgressPicture picture(h.console());
  prediction::drawProgressScreen(h.console(), h.state, picture);

  EXPECT_EQ(h.text(3, 3, 9), "TITLE ONE");
  EXPECT_EQ(h.text(7, 7, 39), "PREDICTING FOR SOMEPORT FROM 31/12/1999");
  EXPECT_EQ(h.console().textAttributeAt(7, 7), 7);
  EXPECT_EQ(h.console().textAttributeAt(7, 22), 12);   // the port
  EXPECT_EQ(h.console().textAttributeAt(7, 31), 7);    // " FROM "
  EXPECT_EQ(h.console().textAttributeAt(7, 36), 12);   // the date
  EXPECT_EQ(h.text(8, 15, 40), "Phase 1 :- Harmonic constant processing.");
  EXPECT_EQ(h.text(9, 15, 31), "Phase 2 :- Height calculations.");
  EXPECT_EQ(h.text(10, 15, 44), "Phase 3 :- Detection of high and low waters.");

  struct Spot {
    const char* what;
    double x, y;
    int attribute;
  };
  const Spot spots[] = {
      {"sea", 5, 5, 11},           {"surface", 3, 18.5, 9},     {"funnel, top tier", 10, 17.2, 8},
      {"funnel, low tier", 36, 5, 8}, {"funnel, mid tier", 30, 10, 8}, {"outside the funnel", 5, 12, 11},
      {"shaft", 40, 12, 9},        {"hull", 41, 18.25, 1},      {"red light", 40.4, 18.65, 4},
      {"mast light", 38.8, 19.25, 7}, {"above the sea", 75, 22, 0},
  };
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.what);
    EXPECT_EQ(pixelAt(h, s.x, s.y), s.attribute);
  }
}

TEST(ProgressScreen, ThreeDaysNumberTheDaysAndHighlightThePhases) {
  ScreenHarness h;
  singleConstituent(h.state);
  ProgressPicture picture(h.console());
  prediction::drawProgressScreen(h.console(), h.state, picture);
  Watcher watcher(picture, h);
  engine::runEngine(h.state.constituents, h.state.harmonics, 730547, 3, 0, h.state.results, &watcher);

  // Per day: dayStarted, then phases 1, 2 and 3.
  ASSERT_EQ(watcher.labels.size(), 12u);
  using Colours = std::array<int, 3>;
  for (int d = 0; d < 3; ++d) {
    SCOPED_TRACE("day " + std::to_string(d + 1));
    const Watcher::Labels* day = &watcher.labels[4 * d];
    EXPECT_EQ(day[0].day, "DAY  " + std::to_string(d + 1) + " ");  // the number in its general form
    EXPECT_EQ(day[0].phaseColours, (Colours{7, 7, 7}));
    EXPECT_EQ(day[1].phaseColours, (Colours{15, 7, 7}));
    EXPECT_EQ(day[2].phaseColours, (Colours{7, 15, 7}));
    EXPECT_EQ(day[3].phaseColours, (Colours{7, 7, 15}));
  }
  // The ship stays in side view through the first phase 1 and turns with the first height.
  EXPECT_EQ(watcher.labels[2].sternPixel, 1);
  EXPECT_EQ(watcher.labels[3].sternPixel, 9);
  EXPECT_EQ(h.text(15, 5, 7), "PHASE 1");
  EXPECT_EQ(h.text(20, 5, 7), "PHASE 2");
  EXPECT_EQ(h.text(25, 5, 7), "PHASE 3");

  // Each phase 3 opens with the label; the events found rewrite only the count.
  const std::vector<std::string> expected = {
      " 0 HW/LW FOUND", " 1 HW/LW FOUND", " 2 HW/LW FOUND", " 3 HW/LW FOUND", " 4 HW/LW FOUND", " 5 HW/LW FOUND",
      " 5 HW/LW FOUND", " 6 HW/LW FOUND", " 7 HW/LW FOUND", " 8 HW/LW FOUND", " 9 HW/LW FOUND", "10 HW/LW FOUND",
      "10 HW/LW FOUND", "11 HW/LW FOUND", "12 HW/LW FOUND", "13 HW/LW FOUND", "14 HW/LW FOUND"};
  EXPECT_EQ(watcher.counts, expected);
  EXPECT_TRUE(toneWasTheClosingOne(h, 0));

  // The fans have filled the tiers around the centre.
  EXPECT_EQ(pixelAt(h, 45, 16), 9);   // phase 1
  EXPECT_EQ(pixelAt(h, 45, 11), 9);   // phase 2
  EXPECT_EQ(pixelAt(h, 44, 6.5), 9);  // phase 3
}

// The ship goes down one step per 140 minutes of heights, per search for a turning point and
// per 25 constituents of every phase 1 after the first: its lights end that far below the surface.
TEST(ProgressScreen, ShipSinksOneStepPerReportedStage) {
  struct Case {
    double dayCount;
    int steps;  // phase 1 after the first + heights at multiples of 140 minutes + searches
  };
  const Case cases[] = {{1, 0 + 11 + 5}, {2, 10 + 21 + 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayCount);
    ScreenHarness h;
    singleConstituent(h.state);
    ProgressPicture picture(h.console());
    prediction::drawProgressScreen(h.console(), h.state, picture);
    engine::runEngine(h.state.constituents, h.state.harmonics, 730547, c.dayCount, 0, h.state.results, &picture);
    const double sunk = c.steps * 0.16;
    EXPECT_EQ(pixelAt(h, 39.6, 18.65 - sunk), 2);  // green light
    EXPECT_EQ(pixelAt(h, 40.4, 18.65 - sunk), 4);  // red light
    EXPECT_EQ(pixelAt(h, 40, 19.25 - sunk), 7);    // masthead light
  }
}

TEST(ProgressScreen, FullEventListShowsLimit) {
  ScreenHarness h;
  chooseTestPort(h.state);  // no constituent at all: an event at every search start
  ProgressPicture picture(h.console());
  prediction::drawProgressScreen(h.console(), h.state, picture);
  bool full = engine::runEngine(h.state.constituents, h.state.harmonics, 730547, 3, 0, h.state.results, &picture);
  EXPECT_TRUE(full);
  EXPECT_EQ(h.text(28, 63, 14), "LIMIT/LW FOUND");
  EXPECT_EQ(h.text(15, 70, 7), "DAY  1 ");
  EXPECT_TRUE(toneWasTheClosingOne(h, 0));
  EXPECT_EQ(h.frontend().tones().size(), 1u);
}

}  // namespace

namespace {

// F3 and F4 both come through runPrediction; ENTER leaves the graph, any key the table.
TEST(PredictionRun, ComputesOnlyWhenNoPredictionIsValid) {
  ScreenHarness h("ENTER ENTER ENTER ENTER");
  singleConstituent(h.state);
  h.state.errorContext = shell::ErrorContext::Ignore;
  ASSERT_TRUE(h.run(prediction::runPrediction));
  EXPECT_EQ(h.state.predictionMade, 1);
  EXPECT_EQ(h.state.results.dayNumber, 730547);
  EXPECT_EQ(h.state.results.weekdayNumber, 5);
  EXPECT_EQ(h.state.results.dayOfYear, 365);
  EXPECT_EQ(h.state.results.tideEvents[2].eventTime, 359.5);
  EXPECT_EQ(h.state.results.sun.sunTimesValid, 1);
  EXPECT_EQ(h.state.errorContext, shell::ErrorContext::None);
  ASSERT_EQ(h.frontend().tones().size(), 1u);

  // Again, as F3 a second time or F4: the results are shown as they stand.
  h.state.results.heights[1] = 99;
  ASSERT_TRUE(h.run(prediction::runPrediction));
  EXPECT_EQ(h.state.results.heights[1], 99);
  EXPECT_EQ(h.frontend().tones().size(), 1u);
}

// The error context gives way to none only when the sun times ran to their end.
TEST(PredictionRun, ErrorContextAfterTheSunTimes) {
  struct Case {
    double latitude;
    shell::ErrorContext after;
  };
  const Case cases[] = {{5130, shell::ErrorContext::None}, {7000, shell::ErrorContext::Ignore}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    ScreenHarness h("ENTER ENTER");
    singleConstituent(h.state);
    h.state.portDetails.latitude = c.latitude;
    h.state.errorContext = shell::ErrorContext::Ignore;
    h.run(prediction::runPrediction);
    EXPECT_EQ(h.state.errorContext, c.after);
  }
}

}  // namespace
