#pragma once
// The made-up port the screen tests share: 0123 SOMEPORT in NOWHERELAND at 51 30 N 1 6 W, zone
// GMT, chosen as entry 1 of the port list, under the titles "TITLE ONE" and "TITLE TWO".
#include "shell/session_state.h"

namespace testing_support {

inline void chooseFixturePort(shell::SessionState& s) {
  s.titleLine1 = "TITLE ONE";
  s.titleLine2 = "TITLE TWO";
  s.dataDirectory = "C:\\TIDEDATA";
  s.portIndex = 1;
  s.portNumbers[1] = "0123";
  s.portNames[1] = "SOMEPORT";
  s.portChosen = 1;
  shell::PortDetails& p = s.portDetails;
  p.countryName = "NOWHERELAND";
  p.latitude = 5130;
  p.latitudeDegrees = 51;
  p.latitudeMinutes = 30;
  p.latitudeHemisphere = "N";
  p.longitude = -106;
  p.longitudeDegrees = 1;
  p.longitudeMinutes = 6;
  p.longitudeHemisphere = "W";
  p.timeZone = 0;
}

}  // namespace testing_support
