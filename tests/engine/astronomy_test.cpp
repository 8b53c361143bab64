#include "engine/astronomy.h"

#include <gtest/gtest.h>

#include "engine/floor_mod.h"

namespace engine {
namespace {

TEST(QuadrantArcTangent, EveryQuadrantAndAxis) {
  struct Case {
    double y, x, expected;
  };
  const Case cases[] = {
      {0, 0, 0},
      {1, 1, std::atan(1.0)},
      {1, -1, 3 * Pi / 4},
      {-1, 1, -std::atan(1.0)},
      {-1, -1, -3 * Pi / 4},
      {0, 2, 0},
      {-2, 0, -Pi / 2},
      {0, -2, Pi},
      {2, 0, Pi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << " x " << c.x);
    // With the program's pi (3.14159265359, 2.1e-13 above the true value) the second quadrant
    // lands 5e-14 from 3 pi / 4; the exact pi would land 1.6e-13 away.
    EXPECT_NEAR(quadrantArcTangent(c.y, c.x), c.expected, 1e-13);
  }
}

TEST(AstronomicalArguments, FirstOfJanuary2000) {
  const ArgumentTable a = computeAstronomicalArguments(730548);
  const double expected[6] = {68.247, 211.726, 279.973, 83.298, 125.148, 282.938};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(floorMod(a[i], 360), expected[i], 0.0005) << "A" << i + 1;
  using A = AstronomicalArgument;
  EXPECT_EQ(a[A::PhaseUnit], 90);
  // Never reduced: A1 is formed from the raw values.
  EXPECT_EQ(a[A::LunarTime], a[A::SunLongitude] - a[A::MoonLongitude]);
  EXPECT_NEAR(floorMod(a[A::MoonLongitude] - a[A::SunLongitude], 360), 291.753, 0.0005);
  EXPECT_EQ(moonAge(a), 24);
}

TEST(MoonAge, RunsFromOneToThirty) {
  ArgumentTable a{};
  double& moon = a[AstronomicalArgument::MoonLongitude];
  moon = 0;  // new moon
  EXPECT_EQ(moonAge(a), 1);
  moon = 359.9;
  EXPECT_EQ(moonAge(a), 30);
  moon = -0.1;  // elongation is taken modulo 360
  EXPECT_EQ(moonAge(a), 30);
}

}  // namespace
}  // namespace engine
