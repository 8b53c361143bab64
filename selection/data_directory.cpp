#include "selection/data_directory.h"

#include <string>

#include "selection/data_files.h"
#include "shell/error_handling.h"

namespace selection {

namespace {

void showInformation(platform::Console& con, shell::SessionState& state) {
  con.printAt(7, 23, "SELECTING AN INPUT DATA DIRECTORY");
  con.printAt(10, 5, "KORVANEL assumes that the data files are held in the directory TIDEDATA");
  con.printAt(11, 5, "on drive C. This default value can be replaced by an alternative. When");
  con.printAt(12, 5, "changing to a new port there is the option to change directories. If the");
  con.printAt(13, 5, "reply is 'Y' the program will revert to the default value.");
  con.printAt(18, 10, "The program will search in the directory:-");
  state.dataDrive = "C:";
  state.dataDirectory = state.dataDrive + "\\TIDEDATA";
  con.printAt(19, 10, state.dataDirectory + "   starting with the XD.DAT file.");
  con.printAt(21, 10, "Enter an alternative drive and directory name path");
  con.printAt(22, 10, "or ENTER to accept this default. ");
}

std::string enterDirectory(platform::Console& con, shell::SessionState& state) {
  con.printAt(27, 20, state.blankText);
  con.printAt(23, 20, state.blankText);
  con.locate(23, 20);
  state.quitRequested = 0;
  return con.readLine();
}

void acceptDirectory(platform::Console& con, shell::SessionState& state, const std::string& line) {
  con.printAt(26, 20, state.blankText);
  if (!line.empty()) state.dataDirectory = line;
  con.printAt(25, 20, state.dataDirectory + " has been selected.                  ");
}

}  // namespace

bool askDataDirectory(shell::Machine& machine, shell::SessionState& state) {
  auto& con = machine.console;
  for (;;) {
    try {
      shell::guarded(machine, state, [&] { showInformation(con, state); });
      for (;;) {
        std::string line;
        shell::guarded(machine, state, [&] { line = enterDirectory(con, state); });
        if (line == "Q" || line == "q") {
          state.quitRequested = 1;
          return true;
        }
        shell::guarded(machine, state, [&] { acceptDirectory(con, state, line); });
        shell::setErrorContext(state, shell::ErrorContext::ConstituentFile);
        try {
          if (shell::guarded(machine, state, [&] { loadConstituentFile(machine, state); })) return false;
        } catch (const shell::ErrorJump& jump) {
          if (jump.action != shell::ErrorAction::BackToDirectoryEntry) throw;
        }
      }
    } catch (const shell::ErrorJump& jump) {
      // A disc-check error: the information screen again, over the message it left.
      if (jump.action != shell::ErrorAction::ShowDirectoryScreen) throw;
    }
  }
}

}  // namespace selection
