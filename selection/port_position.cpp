#include "selection/port_position.h"

#include <cmath>

namespace selection {

namespace {

void splitPosition(double value, double& degrees, double& minutes) {
  const double a = std::abs(value / 100);
  degrees = std::floor(a);
  minutes = std::abs((a - std::floor(a)) * 100);
}

}  // namespace

void derivePosition(shell::PortDetails& details) {
  details.latitudeHemisphere = details.latitude < 0 ? "S" : "N";
  splitPosition(details.latitude, details.latitudeDegrees, details.latitudeMinutes);
  details.longitudeHemisphere = details.longitude < 0 ? "W" : "E";
  splitPosition(details.longitude, details.longitudeDegrees, details.longitudeMinutes);
}

}  // namespace selection
