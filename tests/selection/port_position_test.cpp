// The chosen port's position split for the screens.
#include "selection/port_position.h"

#include <gtest/gtest.h>

namespace {

TEST(PortPosition, HemispheresDegreesAndMinutes) {
  struct Case {
    double latitude, longitude;
    const char *ns, *ew;
    double latDeg, latMin, lonDeg, lonMin;
  } cases[] = {
      {-3345, 0, "S", "E", 33, 45, 0, 0},
      {5130, -12, "N", "W", 51, 30, 0, 12},
      {0, 17959, "N", "E", 0, 0, 179, 59},
  };
  for (const auto& c : cases) {
    shell::PortDetails d;
    d.latitude = c.latitude;
    d.longitude = c.longitude;
    selection::derivePosition(d);
    EXPECT_EQ(d.latitudeHemisphere, c.ns);
    EXPECT_EQ(d.longitudeHemisphere, c.ew);
    EXPECT_EQ(d.latitudeDegrees, c.latDeg);
    EXPECT_NEAR(d.latitudeMinutes, c.latMin, 1e-9);
    EXPECT_EQ(d.longitudeDegrees, c.lonDeg);
    EXPECT_NEAR(d.longitudeMinutes, c.lonMin, 1e-9);
  }
}

}  // namespace
