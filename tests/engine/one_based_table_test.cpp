#include "engine/one_based_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(OneBasedTable, WholeIndexesWithinThePlacesOnly) {
  OneBasedTable<int> t(3, 0);
  t[1] = 10;
  t[3] = 30;
  EXPECT_EQ(t[1], 10);
  EXPECT_EQ(t[3], 30);
  for (long i : {0L, -1L, 4L}) EXPECT_THROW(t[i], EngineError) << i;
}

// Real indexes round to the nearest place, halves up; anything else is refused before it is
// converted, so no huge or undefined value ever becomes an integer.
TEST(OneBasedTable, RealIndexesRoundHalvesUpAndRefuseTheRest) {
  OneBasedTable<int> t(3, 0);
  t[1] = 10;
  t[2] = 20;
  t[3] = 30;
  const struct {
    double index;
    int value;
  } found[] = {{1, 10}, {0.5, 10}, {1.49, 10}, {1.5, 20}, {2.5, 30}, {3.49, 30}};
  for (const auto& c : found) EXPECT_EQ(t.at(c.index), c.value) << c.index;

  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {0.49, 0.0, -0.5, 3.5, 4.0, std::nan(""), inf, -inf, 1e300, -1e300, 9.3e18})
    EXPECT_THROW(t.at(bad), EngineError) << bad;
}

}  // namespace
}  // namespace engine
