#include "plot/moon_phase.h"

#include <gtest/gtest.h>

namespace {

TEST(MoonPhase, NamedOnTheDayThePhaseFallsIn) {
  const struct {
    double age;
    const char* phase;
  } cases[] = {
      {0.0, "new moon"},      {0.3, ""},     {28.6, "new moon"},  {28.5, ""},
      {6.5, "first quarter"}, {7.39, ""},  {14.2, "full moon"}, {14.8, ""},
      {21.5, "last quarter"}, {22.2, ""},    {29.530589 + 14.2, "full moon"},
  };
  for (const auto& c : cases) EXPECT_EQ(plot::principalPhase(c.age), c.phase) << c.age;
}

}  // namespace
