#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "shell/error_handling.h"
#include "support/screen_harness.h"

using testing_support::ScreenHarness;

namespace {

struct Counts {
  int select = 0, options = 0, prediction = 0, heights = 0, help = 0;
};

shell::Activities countingActivities(Counts& c) {
  return {[&c](shell::Machine&, shell::SessionState&) { ++c.select; },
          [&c](shell::Machine&, shell::SessionState&) { ++c.options; },
          [&c](shell::Machine&, shell::SessionState&) { ++c.prediction; },
          [&c](shell::Machine&, shell::SessionState&) { ++c.heights; },
          [&c](shell::Machine&, shell::SessionState&) { ++c.help; }};
}

bool runMenu(ScreenHarness& h, const shell::Activities& a) {
  return h.run([&](shell::Machine& m, shell::SessionState& s) { shell::runMainMenu(m, s, a); });
}

}  // namespace

TEST(MainMenu, KeyListAndGuardMessages) {
  Counts c;
  ScreenHarness h("F2");
  EXPECT_FALSE(runMenu(h, countingActivities(c)));
  EXPECT_EQ(h.text(17, 22, 24), "F1 to select input data.");
  EXPECT_EQ(h.text(23, 22, 13), "F10 for help.");
  EXPECT_EQ(h.row(24).substr(4, 55), "NO INPUT DATA YET SELECTED.                            ");
  EXPECT_EQ(c.options, 0);
}

TEST(MainMenu, ShorterMessageLeavesTheEndOfTheLongerOne) {
  Counts c;
  ScreenHarness h("F2 F5");
  runMenu(h, countingActivities(c));
  EXPECT_EQ(h.row(24).substr(4, 27), "PREDICTION NOT YET MADETED.");
}

TEST(MainMenu, GuardsFollowTheFlags) {
  struct Case { const char* keys; double port, date, made; int Counts::*hit; };
  const Case cases[] = {
      {"F1", 0, 0, 0, &Counts::select},      {"F2", 1, 0, 0, &Counts::options},
      {"F3", 1, 1, 0, &Counts::prediction},  {"F4", 1, 1, 1, &Counts::prediction},
      {"F5", 1, 1, 1, &Counts::heights},     {"F10", 0, 0, 0, &Counts::help},
  };
  for (const Case& k : cases) {
    Counts c;
    ScreenHarness h(k.keys);
    h.state.portChosen = k.port;
    h.state.options.dateChosen = k.date;
    h.state.predictionMade = k.made;
    h.state.portIndex = 1;
    h.state.harmonics.heightAmplitude[52] = h.state.harmonics.eventAmplitude[52] = 1;
    runMenu(h, countingActivities(c));
    EXPECT_EQ(c.*k.hit, 1) << k.keys;
  }
  for (const char* keys : {"F3", "F4", "F5"}) {
    Counts c;
    ScreenHarness h(keys);
    runMenu(h, countingActivities(c));
    EXPECT_EQ(c.prediction + c.heights, 0) << keys;
  }
}

TEST(MainMenu, APortWithoutConstantsCannotBePredicted) {
  // All constants zero gave a flat 0.00 m curve and an empty table as if they were results.
  const struct {
    const char* name;
    double height, event;  // amplitude of constituent 52 in each set, metres
  } ports[] = {{"all zero", 0, 0}, {"at the threshold", 0.00001, 0.00001}, {"no event constants", 1.5, 0}};
  for (const auto& port : ports) {
    for (const char* keys : {"F3", "F4", "F5"}) {
      SCOPED_TRACE(testing::Message() << port.name << ", " << keys);
      Counts c;
      ScreenHarness h(keys);
      h.state.portChosen = 1;
      h.state.portIndex = 1;
      h.state.options.dateChosen = 1;
      h.state.predictionMade = 1;
      h.state.harmonics.heightAmplitude[52] = port.height;
      h.state.harmonics.eventAmplitude[52] = port.event;
      runMenu(h, countingActivities(c));
      EXPECT_EQ(c.prediction + c.heights, 0);
      EXPECT_EQ(h.row(24).substr(4, 55), "NO HARMONIC CONSTANTS: THIS PORT CANNOT BE PREDICTED.  ");
    }
  }
  // The date is asked for first.
  Counts c;
  ScreenHarness h("F3");
  h.state.portChosen = 1;
  h.state.portIndex = 1;
  runMenu(h, countingActivities(c));
  EXPECT_EQ(h.row(24).substr(4, 21), "NO DATE YET SELECTED.");
}

TEST(MainMenu, StatusPanelShowsTheChosenPort) {
  Counts c;
  ScreenHarness h("");
  auto& s = h.state;
  s.portChosen = 1;
  s.portIndex = 2;
  s.portNumbers[2] = "0123 ";
  s.portNames[2] = "SOMEPORT";
  s.options.dateChosen = 1;
  s.options.predictionDate = {5, 3, 1994};
  s.portDetails.latitudeDegrees = 51;
  s.portDetails.latitudeMinutes = 29.9999999;
  s.portDetails.latitudeHemisphere = "N";
  s.portDetails.longitudeDegrees = 1;
  s.portDetails.longitudeMinutes = 6;
  s.portDetails.longitudeHemisphere = "W";
  s.portDetails.countryName = "UNITED KINGDOM";
  s.portDetails.timeZone = -100;
  runMenu(h, countingActivities(c));
  EXPECT_EQ(h.text(6, 21, 26), "Current selection SOMEPORT");
  EXPECT_EQ(h.console().textAttributeAt(6, 21), 15);
  EXPECT_EQ(h.text(7, 28, 10), "05/03/1994");
  EXPECT_EQ(h.text(8, 15, 18), "PORT NUMBER  0123 ");
  EXPECT_EQ(h.text(9, 15, 39), "POSITION     LAT 51 30 N  LONG   1  6 W");
  EXPECT_EQ(h.text(10, 15, 27), "COUNTRY      UNITED KINGDOM");
  EXPECT_EQ(h.text(11, 15, 18), "TIME ZONE    -0100");
}

TEST(MainMenu, EndMenuReRunsOrEnds) {
  Counts c;
  ScreenHarness again("F8 F2 F5 F1");
  EXPECT_FALSE(runMenu(again, countingActivities(c)));
  EXPECT_EQ(again.text(17, 22, 24), "F1 to select input data.");  // back at the menu

  ScreenHarness end("F8 F10 F8");
  EXPECT_TRUE(runMenu(end, countingActivities(c)));
  EXPECT_EQ(end.state.quitRequested, 1);
  EXPECT_EQ(c.help, 1);
  EXPECT_EQ(end.text(7, 35, 13), "F1 to re-run.");
}

TEST(MainMenu, EndMenuDropsKeysTrappedDuringHelp) {
  // F8 pressed while the help pages wait for their key is trapped, not read by the pages; the
  // end menu must not take it as the answer once help is over.
  shell::Activities a;
  a.help = [](shell::Machine& m, shell::SessionState&) { m.console.waitKey(); };
  ScreenHarness h("F8 F10 F8 SPACE F1");
  EXPECT_FALSE(runMenu(h, a));
  EXPECT_EQ(h.state.quitRequested, 0);
  EXPECT_EQ(h.text(17, 22, 24), "F1 to select input data.");
}

TEST(MainMenu, HeightsErrorReturnsToTheMenuLoop) {
  int runs = 0;
  shell::Activities a;
  a.selectInputData = [&runs](shell::Machine&, shell::SessionState&) {
    ++runs;
    throw shell::ReturnToMainMenu{};
  };
  ScreenHarness h("F1 F1");
  runMenu(h, a);
  EXPECT_EQ(runs, 2);
}

// Typed ahead at the menu, "y" answered the first question of F1 (and a "q" later ended the
// program): keys typed while the menu waits are dropped when a function starts.
TEST(MainMenu, KeysTypedWhileTheMenuWaitsAreDroppedWhenAFunctionStarts) {
  std::vector<std::string> seen;
  Counts c;
  shell::Activities a = countingActivities(c);
  a.selectInputData = [&](shell::Machine& m, shell::SessionState&) {
    seen.push_back(m.console.waitKey());
  };
  ScreenHarness h("\"yq0123456789abcdef\" F1 n");  // more than the keyboard buffer holds
  runMenu(h, a);
  EXPECT_EQ(seen, (std::vector<std::string>{"n"}));
}
