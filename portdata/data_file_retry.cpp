#include "portdata/data_file_retry.h"

#include <string>

#include "portdata/data_paths.h"
#include "shell/error_handling.h"

namespace portdata {

void readWithRetry(shell::Machine& machine, shell::SessionState& state, shell::ErrorContext context,
                   std::string_view fileName, const double& recordCounter,
                   const std::function<void(platform::InputFile&)>& read) {
  shell::setErrorContext(state, context);
  std::string path = state.dataDirectory + std::string(fileName);
  for (;;) {
    try {
      auto file = machine.files.openInput(path, TextFileLimit);
      read(*file);
      return;
    } catch (const platform::DosError& e) {
      // Shows the message and returns to the prompt below, or ends the program.
      shell::handleError(machine, state, e, shell::ErrorDetails{recordCounter, path});
    } catch (const engine::EngineError& e) {
      shell::handleError(machine, state, shell::programError(e), shell::ErrorDetails{recordCounter, path});
    }
    machine.console.locate(27, 20);
    state.quitRequested = 0;
    const std::string line = machine.console.readLine();
    if (line == "q" || line == "Q") {
      state.quitRequested = 1;
      return;
    }
    path = line + std::string(fileName);
  }
}

}  // namespace portdata
