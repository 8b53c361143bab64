// The cosines and sines taken many at a time against the scalar functions, for every count of
// angles that leaves a part of a vector over.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/vector_trig.h"

namespace {

using namespace engine;

TEST(VectorTrig, ManyAtOnceAgreeWithTheScalarFunctionsAndNeverDependOnWhereAnAngleStands) {
  // Small, negative and large angles (a tide curve's after decades run to about 1e6 radians).
  const std::vector<double> pool{0.0, 0.5, -1.25, 3.0, 1e3 + 0.1, -2.5e4, 7.7e5, 1.234e6, 42.0};
  for (std::size_t count = 0; count <= pool.size(); ++count) {
    SCOPED_TRACE(count);
    const std::vector<double> angle(pool.begin(), pool.begin() + static_cast<long>(count));
    std::vector<double> c(count), s(count), c2(count), s2(count);
    cosines(angle.data(), c.data(), count);
    sines(angle.data(), s.data(), count);
    cosinesAndSines(angle.data(), c2.data(), s2.data(), count);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_NEAR(c[i], std::cos(angle[i]), 1e-15) << angle[i];
      EXPECT_NEAR(s[i], std::sin(angle[i]), 1e-15) << angle[i];
      EXPECT_NEAR(c2[i], std::cos(angle[i]), 1e-15) << angle[i];
      EXPECT_NEAR(s2[i], std::sin(angle[i]), 1e-15) << angle[i];
      // The last angle of an odd count goes through the same vector function as the others.
      double one = 0, oneC = 0, oneS = 0;
      cosines(&angle[i], &one, 1);
      EXPECT_EQ(one, c[i]);
      cosinesAndSines(&angle[i], &oneC, &oneS, 1);
      EXPECT_EQ(oneC, c2[i]);
      EXPECT_EQ(oneS, s2[i]);
    }
  }
}

}  // namespace
