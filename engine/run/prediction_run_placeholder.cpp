// Placeholder until this activity is built: it returns to the menu at once.
#include "engine/run/prediction_run.h"

namespace engine {

void runPrediction(shell::Machine&, shell::SessionState&) {}

}  // namespace engine
