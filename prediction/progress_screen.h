#pragma once
// The screen a prediction is computed under: frame, header naming the port and the first day,
// the three phase lines and the progress picture.
#include "prediction/progress_picture.h"
#include "platform/console.h"
#include "shell/session_state.h"

namespace prediction {

void drawProgressScreen(platform::Console& console, const shell::SessionState& state, ProgressPicture& picture);

}  // namespace prediction
