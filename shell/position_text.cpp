#include "shell/position_text.h"

#include "shell/text_helpers.h"

namespace shell {

std::string latitudeText(const PortDetails& port) {
  return formatPicture(port.latitudeDegrees, "###") + formatPicture(port.latitudeMinutes, "###") + " " +
         port.latitudeHemisphere;
}

std::string longitudeText(const PortDetails& port, std::string_view minutesPicture) {
  return formatPicture(port.longitudeDegrees, "####") + formatPicture(port.longitudeMinutes, minutesPicture) + " " +
         port.longitudeHemisphere;
}

std::string positionText(const PortDetails& port) { return "LAT" + latitudeText(port) + "  LONG" + longitudeText(port); }

}  // namespace shell
