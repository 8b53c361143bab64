// Placeholder until this activity is built: it returns to the menu at once.
#include "portdata/data_selection.h"

namespace portdata {

void selectInputData(shell::Machine&, shell::SessionState&) {}

}  // namespace portdata
