#include "shell/printed_heading.h"

#include "shell/position_text.h"

namespace shell {

void printPortHeading(platform::Console& console, const SessionState& state) {
  const PortDetails& port = state.portDetails;
  console.printerText(state.titleLine1);
  console.printerText(state.titleLine2);
  console.printerText("              ==============================================");
  console.printerText("");
  console.printerText(state.portNumber() + " " + state.portName() + "  " + port.countryName);
  console.printerText("LATITUDE  " + latitudeText(port) + "   LONGITUDE  " + longitudeText(port, "####"));
}

}  // namespace shell
