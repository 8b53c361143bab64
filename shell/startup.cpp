// From the start of the program to the first main menu, and the end screen.
#include "shell/startup.h"

#include "shell/error_handling.h"
#include "shell/frame.h"
#include "shell/palettes.h"

namespace shell {

using platform::Point;
using platform::Shape;

namespace {

constexpr const char* CopyrightLine = "(C) 2026 The KORVANEL developers";

// The title lines every framed screen shows: a 58-character banner, and the version line.
constexpr const char* TitleLine1 = "KV-TP 1.1                 HARMONIC TIDAL PREDICTION SYSTEM";
constexpr const char* TitleLine2 = "              KORVANEL Version 1.1  (C) 2026 The KORVANEL developers.";

void printerMessages(platform::Console& con, int firstRow) {
  con.locate(firstRow, 1);
  con.printText("Ensure printer is switched on and on-line.");
  con.printText("");
  con.printText("Press any key to continue.", platform::Ending::Stay);
  con.waitKey();
}

// Opens the printer and sends it one empty line; true when it answered.
bool testPrinter(Machine& machine, SessionState& state) {
  auto& con = machine.console;
  con.clearScreen();
  con.printAt(3, 35, "Please wait.");
  setErrorContext(state, ErrorContext::PrinterTest);
  try {
    con.openPrinter();
    con.printerText("");
    return true;
  } catch (const platform::DosError& e) {
    handleError(machine, state, e);
    con.closePrinter();
    return false;
  }
}

// The terms of use: what the predictions are and are not, and where the constants come from.
void showTerms(platform::Console& con) {
  con.printAt(7, 27, "TERMS OF USE OF THIS PROGRAM");
  const char* lines[][2] = {
      {"1", "The predictions are computed from harmonic constants and astronomical"},
      {"", "theory. They are NOT FOR NAVIGATION: they are not official tide tables and"},
      {"", "take no account of weather, surges, river flow or changes of the sea bed."},
      {"2", "Harmonic constants: U.S. National Oceanic and Atmospheric Administration"},
      {"", "(NOS CO-OPS, public domain) and TICON-4 (Hart-Davis, Dettmering, Seitz,"},
      {"", "2025, SEANOE, doi:10.17882/109129, licence CC BY 4.0), both taken from the"},
      {"", "Neaps tide database and converted to this program's units. ATTRIBUTION.TXT"},
      {"", "and PORTS.TXT in the data directory name the source of every port."},
      {"3", "The program is provided as it is, without warranty of any kind. Its"},
      {"", "authors accept no liability for any loss or damage arising from its use."},
      {"4", "Always check the official tide tables and notices of the local port"},
      {"", "authority before any voyage or work on or near the water."},
  };
  int row = 9;
  for (const auto& line : lines) {
    if (*line[0] != '\0') {
      if (row > 9) ++row;  // a blank row between paragraphs
      con.printAt(row, 4, std::string(line[0]) + " " + line[1]);
    } else {
      con.printAt(row, 5, line[1]);
    }
    ++row;
  }
}

void pressAnyKey(platform::Console& con) {
  con.locate(30, 1);
  con.printText("Press any key to continue", platform::Ending::Stay);
  con.waitKey();
}

}  // namespace

bool askForPrinter(Machine& machine, SessionState& state) {
  auto& con = machine.console;
  con.clearScreen();
  con.printAt(9, 27, CopyrightLine);
  con.printAt(11, 25, "Is a printer connected ? (Y/N)");
  for (;;) {
    const std::string key = con.waitKey();
    if (key == "N" || key == "n") return false;
    if (key == "Y" || key == "y") break;
  }
  con.clearScreen();
  state.printerPresent = 1;
  printerMessages(con, 1);
  return !testPrinter(machine, state);
}

void enterGraphicsMode(Machine& machine, SessionState& state, bool printerError) {
  auto& con = machine.console;
  for (;;) {
    con.clearScreen();
    bool displayError = false;
    setErrorContext(state, ErrorContext::GraphicsMode);
    auto attempt = [&](auto&& step) {
      if (!guarded(machine, state, step)) displayError = true;
    };
    attempt([&] { con.setGraphicsMode(); });
    attempt([&] { con.setPalette(0, BackgroundBlue.red, BackgroundBlue.green, BackgroundBlue.blue); });
    attempt([&] { con.setColor(7); });
    if (displayError) {
      con.printText("NOT A VGA SCREEN!!!");
      throw NoDisplay{};
    }
    setErrorContext(state, ErrorContext::StartupCatchAll);
    con.locate(3, 35);
    if (!printerError) break;
    // The printer did not answer: ask again until it does.
    con.printText("Error with printer;");
    printerMessages(con, 4);
    printerError = !testPrinter(machine, state);
  }
  con.printText("Please wait.", platform::Ending::Stay);
  setErrorContext(state, ErrorContext::None);
}

void showNotice(Machine& machine, SessionState& state) {
  auto& con = machine.console;
  setErrorContext(state, ErrorContext::Ignore);
  con.clearScreen();
  setPalette(con, StartupPalette);
  con.setColor(7);
  state.titleLine1 = TitleLine1;
  state.titleLine2 = TitleLine2;
  drawFrame(con);
  printHeading(con, state);
  showTerms(con);
  pressAnyKey(con);

  con.clearScreen();
  drawFrame(con);
  printHeading(con, state);
  con.printAt(8, 33, "TIDAL PREDICTION");
  con.printAt(10, 25, CopyrightLine);
  con.printAt(26, 16, "Made by the KORVANEL developers, free software.");
  con.printAt(27, 11, "Obtained from the KORVANEL project's source repository.");
  drawEmblem(machine, state);
  pressAnyKey(con);
}

void drawEmblem(Machine& machine, SessionState& state) {
  auto& con = machine.console;
  con.setWindow(0, 0, 639, 399, platform::Sense::Screen);
  state.emblem = platform::ImageBlock{};
  guarded(machine, state, [&] {
    state.emblem = platform::loadImage(machine.files.resolveResource("INSIGNE.GRH"));
    con.putImage(Point{275, 172}, state.emblem);
  });
  // The bevelled border: right and bottom edges dark, top and left light, mitred corners.
  con.drawLine(Point{382, 175}, Point{377, 285}, 1, Shape::FilledBox);
  con.drawLine(Point{382, 285}, Point{265, 290}, 1, Shape::FilledBox);
  con.drawLine(Point{377, 175}, Point{265, 180}, 3, Shape::FilledBox);
  con.drawLine(Point{265, 290}, Point{260, 175}, 3, Shape::FilledBox);
  con.drawLine(Point{260, 290}, Point{265, 285}, 1);
  con.drawLine(Point{260, 290}, Point{265, 290}, 1);
  con.paint(Point{263, 289}, 1, 1);
  con.drawLine(Point{382, 175}, Point{377, 180}, 3);
  con.drawLine(Point{382, 175}, Point{377, 175}, 3);
  con.paint(Point{378, 177}, 3, 3);
  con.drawLine(Point{381, 289}, Point{378, 286}, 3);
  con.drawLine(Point{261, 176}, Point{264, 179}, 1);
}

void showWelcome(Machine& machine, const SessionState&) {
  auto& con = machine.console;
  con.clearScreen();
  con.setColor(7);
  con.printAt(7, 29, "Welcome to KORVANEL");
  con.printAt(10, 7, "This program runs in colour on a VGA screen.");
  con.printAt(11, 7, "It may be used either with or without a printer connected.");
  con.printAt(12, 7, "Function keys are used to control the path through the program.");
}

void showEndScreen(Machine& machine, const SessionState& state) {
  auto& con = machine.console;
  con.clearScreen();
  drawFrame(con);
  printHeading(con, state);
  con.printAt(12, 26, "E N D    O F    P R O G R A M");
}

}  // namespace shell
