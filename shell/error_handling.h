#pragma once
// Errors as the program sees them.  Operations throw platform::DosError, the engine (and every
// table) engine::EngineError, which programError turns into its number; an activity runs its
// risky steps through guarded(), which hands either to the context in force.  The context
// either shows its message and says how to go on (ErrorAction), or ends the program
// (throws ProgramEnd), or returns to the main menu (throws ReturnToMainMenu).
#include <string>

#include "engine/engine_error.h"
#include "platform/dos_error.h"
#include "shell/machine.h"
#include "shell/session_state.h"

namespace shell {

enum class ErrorAction {
  Skip,                  // abandon the failing step, run the next one
  ShowDirectoryScreen,   // disc check: show the directory screen again
  BackToDirectoryEntry,  // constituent file: back to the directory entry (cursor at row 27, column 20)
  RetryFromPrompt,       // country or port data file: the retry prompt (run by the reader)
  EndViewer,             // help file: the viewer ends, its caller goes on
};

// What the message of some contexts shows besides the number.
struct ErrorDetails {
  double recordCounter = 0;  // record being read (country and port data file)
  std::string path;          // the file's path (port data file)
};

// Ends the program: caught in main, which leaves the screen as it is.
struct ProgramEnd {};
// Back to the start of the main menu loop (the heights context).
struct ReturnToMainMenu {};

void setErrorContext(SessionState& state, ErrorContext context);

// The handling of the context in force: shows its message, and returns how to go on, or throws
// ProgramEnd / ReturnToMainMenu.
ErrorAction handleError(Machine& machine, SessionState& state, const platform::DosError& error,
                        const ErrorDetails& details = {});

// The program's error for an engine error: an index outside a table is error 9.
platform::DosError programError(const engine::EngineError& error);

// Runs one risky step.  Returns true when it ran to its end, false when it failed and the
// context says to skip it; any other way on is thrown as ErrorJump.
struct ErrorJump {
  ErrorAction action;
};
template <typename Step>
bool guarded(Machine& machine, SessionState& state, Step&& step, const ErrorDetails& details = {}) {
  try {
    step();
    return true;
  } catch (const platform::DosError& e) {
    ErrorAction action = handleError(machine, state, e, details);
    if (action == ErrorAction::Skip) return false;
    throw ErrorJump{action};
  } catch (const engine::EngineError& e) {
    ErrorAction action = handleError(machine, state, programError(e), details);
    if (action == ErrorAction::Skip) return false;
    throw ErrorJump{action};
  }
}

// A number inside a message: a blank (or minus), the digits, a blank.
std::string printItem(double number);

}  // namespace shell
