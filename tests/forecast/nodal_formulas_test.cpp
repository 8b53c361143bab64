// The full nodal formulas: the extremes of the 18.6-year cycle, and the screens' series as
// approximations of them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nodal_formulas.h"

namespace {

using namespace engine;
using B = BasicNodalCorrections;

TEST(NodalFormulas, InclinationAndFactorsAtTheNodesExtremes) {
  // N = 0: the Moon's orbit at its steepest to the equator; N = 180: at its flattest.
  const LunarOrbitAngles steep = lunarOrbitAngles(0, 0), flat = lunarOrbitAngles(180, 0);
  EXPECT_NEAR(steep.inclination, 28.5977, 1e-4);
  EXPECT_NEAR(flat.inclination, 18.3069, 1e-4);
  EXPECT_NEAR(steep.nu, 0, 1e-12);
  EXPECT_NEAR(steep.xi, 0, 1e-12);
  const struct {
    std::size_t index;
    double atSteep, atFlat;  // the factors' well-known extremes
  } cases[] = {{B::M2, 0.9632, 1.0378}, {B::O1, 1.1828, 0.8057}, {B::K1, 1.1128, 0.8817},
               {B::J1, 1.1651, 0.8268}, {B::K2, 1.3162, 0.7462}, {B::HalfM2, 0.9814, 1.0187}};
  const BasicNodalCorrections a = fullBasicNodalCorrections(0, 0), b = fullBasicNodalCorrections(180, 0);
  for (const auto& c : cases) {
    EXPECT_NEAR(a.factor[c.index], c.atSteep, 1e-4) << c.index;
    EXPECT_NEAR(b.factor[c.index], c.atFlat, 1e-4) << c.index;
    EXPECT_NEAR(a.phase[c.index], 0, 1e-9) << c.index;
  }
  EXPECT_NEAR(a.factor[B::HalfM2] * a.factor[B::HalfM2], a.factor[B::M2], 1e-12);
  EXPECT_EQ(a.factor[B::M2Again], a.factor[B::M2]);
}

TEST(NodalFormulas, TheScreensSeriesFollowThemExceptM1) {
  const struct {
    std::size_t index;
    double factor, phase;  // largest relative factor and phase (degrees) differences allowed
  } cases[] = {{B::HalfM2, 1e-4, 0.01}, {B::O1, 1e-3, 0.05}, {B::K1, 1e-3, 0.02}, {B::J1, 1e-3, 0.05},
               {B::L2, 0.02, 0.8},      {B::M2, 1e-3, 0.02}, {B::K2, 0.003, 0.12}};
  double m1Low = 10, m1High = 0;
  for (double n = 0; n < 360; n += 5) {
    for (double p = 0; p < 360; p += 15) {
      const BasicNodalCorrections series = computeBasicNodalCorrections(n, p), full = fullBasicNodalCorrections(n, p);
      for (const auto& c : cases) {
        EXPECT_NEAR(series.factor[c.index] / full.factor[c.index], 1, c.factor) << c.index << " " << n << " " << p;
        EXPECT_NEAR(std::remainder(series.phase[c.index] - full.phase[c.index], 360), 0, c.phase) << c.index;
      }
      const double ratio = specialNodalCorrection(M1ArgumentCode, n, p)->factor /
                           fullSpecialNodalCorrection(M1ArgumentCode, n, p)->factor;
      m1Low = std::min(m1Low, ratio);
      m1High = std::max(m1High, ratio);
    }
    EXPECT_NEAR(specialNodalCorrection("ZAZYZZZ", n, 0)->factor, fullSpecialNodalCorrection("ZAZYZZZ", n, 0)->factor, 1e-4);
    EXPECT_NEAR(specialNodalCorrection("ZBZZZZZ", n, 0)->factor / fullSpecialNodalCorrection("ZBZZZZZ", n, 0)->factor, 1, 0.007);
    EXPECT_NEAR(specialNodalCorrection("ZBZZZZZ", n, 0)->phase, fullSpecialNodalCorrection("ZBZZZZZ", n, 0)->phase, 0.11);
  }
  // The series' M1 factor is 1 to 12 % high.
  EXPECT_GT(m1Low, 1.01);
  EXPECT_LT(m1High, 1.13);
  EXPECT_FALSE(fullSpecialNodalCorrection("BZZZZZZ", 0, 0));
}

}  // namespace
