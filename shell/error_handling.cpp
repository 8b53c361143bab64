// The table of error contexts: for the context in force, what an error shows and where the
// program goes on.  Every context of the program is handled here, in one place.
#include "shell/error_handling.h"

#include "shell/text_helpers.h"

namespace shell {

namespace err = platform::err;

namespace {

// The message with which the program ends when no context is in force.
std::string standardMessage(int number) {
  switch (number) {
    case err::IllegalArgument: return "Illegal function call";
    case err::IndexOutsideTable: return "Index outside a table";
    case err::BadNumber: return "A number was expected in a data file";
    case err::OutOfTextSpace: return "Out of text space";
    case err::PrinterTimeout: return "Printer does not answer";
    case err::DeviceFault: return "Printer fault";
    case err::FileNotFound: return "File not found";
    case err::FileAlreadyOpen: return "File already open";
    case err::DeviceIoError: return "Device I/O error";
    case err::DiscFull: return "Disc full";
    case err::InputPastEnd: return "Input past end of file";
    case err::FileTooLarge: return "File too large for its format";
    case err::BadFileName: return "Bad file name";
    case err::DriveNotAvailable: return "Drive not available";
    case err::WriteProtected: return "Disc write-protected";
    case err::DiscNotReady: return "Disc not ready";
    case err::NoGraphicsMode: return "Graphics mode not available";
    case err::BadImage: return "Bad picture file";
    case err::AccessError: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    default: return "Unexpected error";
  }
}

[[noreturn]] void endAfterKey(Machine& machine) {
  machine.console.waitKey();
  throw ProgramEnd{};
}

// The out-of-text-space row of the country and port data file contexts.
[[noreturn]] void insufficientSpace(Machine& machine, const ErrorDetails& details) {
  auto& con = machine.console;
  con.printAt(25, 4, printItem(details.recordCounter) + " Insufficient space. PRESS ANY KEY.");
  con.readLine();
  throw ProgramEnd{};
}

const char* heightsLine(int number) {
  switch (number) {
    case err::BadFileName: return "Bad file name, reselect F5.";
    case err::DriveNotAvailable: return "Drive not available, check and reselect F5.";
    case err::WriteProtected: return "Disc write protected, check and reselect F5.";
    case err::DiscNotReady: return "Disc not ready, check and reselect F5.";
    case err::PathNotFound: return "Incorrect drive, check and reselect F5.";
    default: return nullptr;
  }
}

}  // namespace

platform::DosError programError(const engine::EngineError&) { return platform::DosError(err::IndexOutsideTable); }

std::string printItem(double number) { return generalNumber(number); }

void setErrorContext(SessionState& state, ErrorContext context) { state.errorContext = context; }

ErrorAction handleError(Machine& machine, SessionState& state, const platform::DosError& error,
                        const ErrorDetails& details) {
  auto& con = machine.console;
  const int n = error.number;
  switch (state.errorContext) {
    case ErrorContext::PrinterTest:
    case ErrorContext::GraphicsMode:
    case ErrorContext::Ignore:
      return ErrorAction::Skip;

    case ErrorContext::StartupCatchAll:
      con.printText("ERROR DETECTED");
      endAfterKey(machine);

    case ErrorContext::DiscCheck:
      if (n == err::PathNotFound) return ErrorAction::Skip;
      con.printAt(14, 20, "ERROR - check disc." + printItem(n) + "D" + state.dataDrive);
      return ErrorAction::ShowDirectoryScreen;

    case ErrorContext::ConstituentFile: {
      const char* message = nullptr;
      switch (n) {
        case err::FileNotFound:
        case err::AccessError:
        case err::PathNotFound: message = "File not found, reselect path in full."; break;
        case err::BadFileName: message = "Bad file name, reselect path in full."; break;
        case err::DriveNotAvailable: message = "Drive not available, check or reselect."; break;
        case err::DiscNotReady: message = "Disc not ready, check or reselect."; break;
        default:
          // Any other fault of the constituent file leaves no usable data set: show the number
          // and stop once the user has seen it.
          con.printAt(26, 20, printItem(n));
          endAfterKey(machine);
      }
      con.printAt(26, 20, message);
      con.locate(27, 20);
      return ErrorAction::BackToDirectoryEntry;
    }

    case ErrorContext::CountryFile:
      if (n == err::OutOfTextSpace) insufficientSpace(machine, details);
      con.printAt(25, 20, "ERROR DETECTED WITH COUNTRY CODE FILE");
      con.printAt(26, 20, "Enter a directory path.");
      return ErrorAction::RetryFromPrompt;

    case ErrorContext::PortDataFile:
      if (n == err::OutOfTextSpace) insufficientSpace(machine, details);
      con.printAt(25, 20, "ERROR WITH PORT DATA FILE " + printItem(n) + printItem(details.recordCounter) + details.path);
      con.printAt(26, 20, "Enter a directory path.");
      return ErrorAction::RetryFromPrompt;

    case ErrorContext::Heights: {
      con.printAt(16, 5, "Error detected. - " + printItem(n));
      if (const char* line = heightsLine(n)) con.printAt(18, 5, line);
      con.printAt(28, 5, " Press any key to return to main menu.");
      con.waitKey();
      con.clearScreen();
      throw ReturnToMainMenu{};
    }

    case ErrorContext::HelpFile:
      con.printAt(25, 20, "ERROR WITH HELP FILE " + printItem(n));
      return ErrorAction::EndViewer;

    case ErrorContext::None:
      break;
  }
  con.printText("Error" + printItem(n) + "- " + standardMessage(n) + ". Press any key to end.", platform::Ending::Stay);
  endAfterKey(machine);
}

}  // namespace shell
