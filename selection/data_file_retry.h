#pragma once
// Reading the country and port data files: on an error the context in force shows its message,
// then the user types another directory for this file alone (dataDirectory is not changed) and
// the file is read again from its start, or answers Q to abandon (quitRequested := 1).
#include <functional>
#include <string>
#include <string_view>

#include "shell/error_context.h"
#include "shell/machine.h"
#include "shell/session_state.h"

namespace selection {

// Sets `context`, then hands dataDirectory to `read`, which reads directory + fileName.
// recordCounter is the record `read` has reached, shown by the error message.
void readWithRetry(shell::Machine& machine, shell::SessionState& state, shell::ErrorContext context,
                   std::string_view fileName, const double& recordCounter,
                   const std::function<void(const std::string& directory)>& read);

}  // namespace selection
