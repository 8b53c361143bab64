#include "shell/error_handling.h"

#include <gtest/gtest.h>

#include "support/screen_harness.h"

using shell::ErrorAction;
using shell::ErrorContext;
using testing_support::ScreenHarness;
namespace err = platform::err;

namespace {

struct Outcome {
  ErrorAction action = ErrorAction::Skip;
  bool endedProgram = false;
  bool backToMenu = false;
};

Outcome raise(ScreenHarness& h, ErrorContext context, int number, shell::ErrorDetails details = {}) {
  Outcome o;
  h.state.errorContext = context;
  h.run([&](shell::Machine& m, shell::SessionState& s) {
    try {
      o.action = shell::handleError(m, s, platform::DosError(number), details);
    } catch (const shell::ProgramEnd&) {
      o.endedProgram = true;
    } catch (const shell::ReturnToMainMenu&) {
      o.backToMenu = true;
    }
  });
  return o;
}

}  // namespace

TEST(ErrorContexts, SilentContextsSkipTheStep) {
  for (ErrorContext c : {ErrorContext::PrinterTest, ErrorContext::GraphicsMode, ErrorContext::Ignore}) {
    ScreenHarness h;
    EXPECT_EQ(raise(h, c, err::FileNotFound).action, ErrorAction::Skip);
    std::string blank;
    for (int r = 0; r < 30; ++r) blank += std::string(80, ' ') + "\n";
    EXPECT_EQ(h.console().screenDump(), blank) << "nothing is shown";
  }
}

TEST(ErrorContexts, DiscCheck) {
  ScreenHarness skip;
  EXPECT_EQ(raise(skip, ErrorContext::DiscCheck, err::PathNotFound).action, ErrorAction::Skip);

  ScreenHarness h;
  h.state.dataDrive = "C:";
  EXPECT_EQ(raise(h, ErrorContext::DiscCheck, err::DiscNotReady).action, ErrorAction::ShowDirectoryScreen);
  EXPECT_EQ(h.text(14, 20, 26), "ERROR - check disc. 71 DC:");
}

TEST(ErrorContexts, ConstituentFileMessages) {
  struct Case { int number; const char* message; };
  for (const Case c : {Case{53, "File not found, reselect path in full."}, {75, "File not found, reselect path in full."},
                       {76, "File not found, reselect path in full."}, {64, "Bad file name, reselect path in full."},
                       {68, "Drive not available, check or reselect."}, {71, "Disc not ready, check or reselect."}}) {
    ScreenHarness h;
    EXPECT_EQ(raise(h, ErrorContext::ConstituentFile, c.number).action, ErrorAction::BackToDirectoryEntry);
    EXPECT_EQ(h.text(26, 20, std::string(c.message).size()), c.message);
    EXPECT_EQ(h.console().cursorRow(), 27);
    EXPECT_EQ(h.console().cursorColumn(), 20);
  }
  ScreenHarness other("SPACE");
  EXPECT_TRUE(raise(other, ErrorContext::ConstituentFile, err::InputPastEnd).endedProgram);
  EXPECT_EQ(other.text(26, 20, 4), " 62 ");
}

TEST(ErrorContexts, CountryAndPortDataFiles) {
  ScreenHarness country;
  EXPECT_EQ(raise(country, ErrorContext::CountryFile, err::IndexOutsideTable).action, ErrorAction::RetryFromPrompt);
  EXPECT_EQ(country.text(25, 20, 37), "ERROR DETECTED WITH COUNTRY CODE FILE");
  EXPECT_EQ(country.text(26, 20, 23), "Enter a directory path.");

  ScreenHarness port;
  EXPECT_EQ(raise(port, ErrorContext::PortDataFile, err::InputPastEnd, {8, "C:\\TIDEDATA\\PD.DAT"}).action,
            ErrorAction::RetryFromPrompt);
  EXPECT_EQ(port.text(25, 20, 51), "ERROR WITH PORT DATA FILE  62  8 C:\\TIDEDATA\\PD.DAT");

  ScreenHarness space("\"x\" ENTER");
  EXPECT_TRUE(raise(space, ErrorContext::PortDataFile, err::OutOfTextSpace, {3, ""}).endedProgram);
  EXPECT_EQ(space.text(25, 4, 41), " 3  Insufficient space. PRESS ANY KEY.? x") << "the line is read behind the message";
}

TEST(ErrorContexts, HeightsShowsTheLineAndReturnsToTheMenu) {
  struct Case { int number; const char* line; };
  for (const Case c : {Case{64, "Bad file name, reselect F5."}, {68, "Drive not available, check and reselect F5."},
                       {70, "Disc write protected, check and reselect F5."}, {71, "Disc not ready, check and reselect F5."},
                       {76, "Incorrect drive, check and reselect F5."}, {57, ""}}) {
    ScreenHarness h("SPACE");
    EXPECT_TRUE(raise(h, ErrorContext::Heights, c.number).backToMenu) << c.number;
    EXPECT_EQ(h.row(18), std::string(80, ' ')) << "the screen is cleared after the key";
  }
  ScreenHarness shown;  // no key: the screen is still showing the message when the script ends
  raise(shown, ErrorContext::Heights, 70);
  EXPECT_EQ(shown.text(16, 5, 22), "Error detected. -  70 ");
  EXPECT_EQ(shown.text(18, 5, 44), "Disc write protected, check and reselect F5.");
  EXPECT_EQ(shown.text(28, 5, 38), " Press any key to return to main menu.");
}

TEST(ErrorContexts, HelpFileEndsTheViewer) {
  ScreenHarness h;
  EXPECT_EQ(raise(h, ErrorContext::HelpFile, err::FileNotFound).action, ErrorAction::EndViewer);
  EXPECT_EQ(h.text(25, 20, 25), "ERROR WITH HELP FILE  53 ");
}

TEST(ErrorContexts, NoContextEndsTheProgramWithTheNumber) {
  ScreenHarness h("SPACE");
  EXPECT_TRUE(raise(h, ErrorContext::None, err::IndexOutsideTable).endedProgram);
  EXPECT_NE(h.row(1).find("Error 9 "), std::string::npos);
}

TEST(ErrorContexts, GuardedSkipsOrJumps) {
  ScreenHarness h;
  h.run([](shell::Machine& m, shell::SessionState& s) {
    s.errorContext = ErrorContext::Ignore;
    EXPECT_FALSE(shell::guarded(m, s, [] { throw platform::DosError(53); }));
    EXPECT_TRUE(shell::guarded(m, s, [] {}));
    s.errorContext = ErrorContext::HelpFile;
    EXPECT_THROW(shell::guarded(m, s, [] { throw platform::DosError(53); }), shell::ErrorJump);
  });
}

// A table index the engine refuses reaches the contexts as error 9, as any other failure would.
TEST(ErrorContexts, GuardedShowsAnEngineErrorAsNumberNine) {
  ScreenHarness h;
  h.run([](shell::Machine& m, shell::SessionState& s) {
    s.errorContext = ErrorContext::HelpFile;
    EXPECT_THROW(shell::guarded(m, s, [&] { s.results.tideEvents[37]; }), shell::ErrorJump);
  });
  EXPECT_EQ(h.text(25, 20, 24), "ERROR WITH HELP FILE  9 ");
}
