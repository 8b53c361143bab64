#include "selection/data_selection.h"

#include "selection/data_directory.h"
#include "selection/data_files.h"
#include "selection/port_chooser.h"
#include "shell/error_handling.h"
#include "shell/frame.h"

namespace selection {

namespace {

enum class DirectoryAnswer { Keep, Change, AskDirectory };

// "CHANGE DIRECTORY ?(Y/N)" for a directory already read.
DirectoryAnswer askChangeDirectory(shell::Machine& machine, shell::SessionState& state) {
  auto& con = machine.console;
  try {
    shell::guarded(machine, state, [&] {
      con.printAt(7, 10, "Current Directory is " + state.dataDirectory);
      con.printAt(9, 10, "CHANGE DIRECTORY ?(Y/N)");
    });
    for (;;) {
      const std::string key = con.readKey();
      if (key == "Y" || key == "y") return DirectoryAnswer::Change;
      if (key == "N" || key == "n") {
        shell::guarded(machine, state, [&] { con.printAt(11, 10, "Reading Port List."); });
        return DirectoryAnswer::Keep;
      }
      if (key.empty()) con.idle();
    }
  } catch (const shell::ErrorJump& jump) {
    if (jump.action != shell::ErrorAction::ShowDirectoryScreen) throw;
    return DirectoryAnswer::AskDirectory;  // a disc error: the directory screen instead
  }
}

}  // namespace

void selectInputData(shell::Machine& machine, shell::SessionState& state) {
  auto& con = machine.console;
  // The record being read, shown with country and port data file errors; a file that cannot be
  // opened shows the last record of the file read before it.
  double recordCounter = 0;
  DirectoryAnswer answer = DirectoryAnswer::AskDirectory;
  do {
    con.clearScreen();
    shell::drawFrame(con);
    shell::printHeading(con, state);
    shell::setErrorContext(state, shell::ErrorContext::DiscCheck);
    answer = DirectoryAnswer::AskDirectory;
    if (state.directoryConfirmed == 1) answer = askChangeDirectory(machine, state);
    if (answer == DirectoryAnswer::Change) state.directoryConfirmed = 0;
  } while (answer == DirectoryAnswer::Change);

  if (answer == DirectoryAnswer::AskDirectory) {
    const bool abandoned = askDataDirectory(machine, state);
    loadCountryFile(machine, state, recordCounter);
    // Q at the directory prompt stands even when the country file then asked for a directory.
    if (abandoned || state.quitRequested == 1) {
      state.quitRequested = 0;
      return;
    }
  }

  state.directoryConfirmed = 1;
  loadPortList(machine, state, recordCounter);
  if (state.quitRequested == 1) {
    state.quitRequested = 0;
    return;
  }
  state.lastSearchFound = 1;
  choosePort(machine, state);
  con.clearScreen();
  state.portChosen = 1;
  state.predictionMade = 0;
}

}  // namespace selection
