#include "shell/startup.h"

#include <gtest/gtest.h>

#include "shell/error_handling.h"
#include "support/screen_harness.h"

using testing_support::HarnessOptions;
using testing_support::ScreenHarness;

namespace {

// The whole start-up road as main() runs it, up to the welcome text.
void startUp(shell::Machine& m, shell::SessionState& s) {
  const bool printerError = shell::askForPrinter(m, s);
  shell::enterGraphicsMode(m, s, printerError);
  shell::showNotice(m, s);
  shell::showWelcome(m, s);
}

}  // namespace

TEST(PrinterQuestion, OtherKeysAreIgnoredAndNNeverTouchesThePrinter) {
  ScreenHarness h("x 7 ENTER n SPACE SPACE");
  ASSERT_TRUE(h.run(startUp));
  EXPECT_EQ(h.state.printerPresent, 0);
  EXPECT_EQ(h.printed(), "");
  EXPECT_EQ(h.text(7, 29, 19), "Welcome to KORVANEL");
}

TEST(PrinterQuestion, YesWithAWorkingPrinterSendsOneEmptyLine) {
  ScreenHarness h("Y SPACE SPACE SPACE");
  ASSERT_TRUE(h.run(startUp));
  EXPECT_EQ(h.state.printerPresent, 1);
  EXPECT_EQ(h.printed(), "\r\n");
}

TEST(PrinterQuestion, OffLinePrinterIsAskedForAgainAfterEveryKey) {
  HarnessOptions off;
  off.printerOffLine = true;
  ScreenHarness h("y SPACE SPACE", off);
  EXPECT_FALSE(h.run(startUp));  // the loop only ends when the printer answers
  EXPECT_EQ(h.text(3, 35, 19), "Error with printer;");
  EXPECT_EQ(h.text(4, 1, 42), "Ensure printer is switched on and on-line.");
  EXPECT_EQ(h.text(6, 1, 26), "Press any key to continue.");
  EXPECT_EQ(h.state.printerPresent, 1);
}

TEST(StartUp, NoticePaletteTitlesAndEmblemBorder) {
  ScreenHarness h("N SPACE");
  EXPECT_FALSE(h.run(startUp));  // stops on the title page
  auto& con = h.console();
  EXPECT_EQ(con.palette(0), (platform::Rgb6{0, 0, 40}));
  EXPECT_EQ(con.palette(3), (platform::Rgb6{20, 21, 63}));
  EXPECT_EQ(con.palette(7), (platform::Rgb6{42, 42, 42}));
  EXPECT_EQ(h.state.titleLine1.size(), 58u);
  EXPECT_EQ(h.state.titleLine2.substr(0, 36), std::string(14, ' ') + "KORVANEL Version 1.1  ");
  EXPECT_EQ(h.state.titleLine2.back(), '.');
  EXPECT_EQ(h.text(3, 3, 58), h.state.titleLine1);
  EXPECT_EQ(h.text(8, 33, 16), "TIDAL PREDICTION");
  EXPECT_EQ(h.text(30, 1, 25), "Press any key to continue");
  // No picture file in the test's folders: the border stands around an empty inside.
  EXPECT_EQ(con.pixel(380, 250), 1);  // right edge
  EXPECT_EQ(con.pixel(320, 212), 3);  // top edge
  EXPECT_EQ(con.pixel(262, 250), 3);  // left edge
  EXPECT_EQ(con.pixel(320, 346), 1);  // bottom edge
  EXPECT_EQ(con.pixel(320, 280), 0);  // inside
}

TEST(StartUp, EndScreen) {
  ScreenHarness h;
  h.state.titleLine1 = "T1";
  h.run(shell::showEndScreen);
  EXPECT_EQ(h.text(12, 26, 29), "E N D    O F    P R O G R A M");
  EXPECT_EQ(h.text(3, 3, 2), "T1");
}
