#include "selection/data_file_retry.h"

#include "portdata/data_paths.h"
#include "shell/error_handling.h"

namespace selection {

void readWithRetry(shell::Machine& machine, shell::SessionState& state, shell::ErrorContext context,
                   std::string_view fileName, const double& recordCounter,
                   const std::function<void(const std::string& directory)>& read) {
  shell::setErrorContext(state, context);
  std::string directory = state.dataDirectory;
  for (;;) {
    try {
      read(directory);
      return;
    } catch (const platform::DosError& e) {
      // Shows the message and returns to the prompt below, or ends the program.
      shell::handleError(machine, state, e,
                         shell::ErrorDetails{recordCounter, portdata::dataFilePath(directory, fileName)});
    } catch (const engine::EngineError& e) {
      shell::handleError(machine, state, shell::programError(e),
                         shell::ErrorDetails{recordCounter, portdata::dataFilePath(directory, fileName)});
    }
    machine.console.locate(27, 20);
    state.quitRequested = 0;
    const std::string line = machine.console.readLine();
    if (line == "q" || line == "Q") {
      state.quitRequested = 1;
      return;
    }
    directory = line;
  }
}

}  // namespace selection
