#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "forecast/height_samples.h"

namespace {

using forecast::HeightSample;
using forecast::HeightSamples;

// Built from the engine's heights or sample by sample, the samples read alike: by index, from
// front to back and by iteration; a sample off the step is refused, and clearing starts afresh.
TEST(HeightSamples, ReadAsEvenlySpacedSamples) {
  const HeightSamples adopted(1000, 600, {1.5, -0.25, 2.0});
  HeightSamples appended;
  for (int k = 0; k < 3; ++k) appended.push_back({1000 + 600 * k, adopted[k].height});
  for (const HeightSamples* s : {&adopted, static_cast<const HeightSamples*>(&appended)}) {
    ASSERT_EQ(s->size(), 3u);
    EXPECT_EQ(s->front().time, 1000);
    EXPECT_EQ(s->back().time, 2200);
    EXPECT_EQ((*s)[1].height, -0.25);
    std::vector<HeightSample> seen(s->begin(), s->end());
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(seen[k].time, (*s)[k].time);
      EXPECT_EQ(seen[k].height, (*s)[k].height);
    }
  }
  EXPECT_THROW(appended.push_back({2800 + 1, 0}), std::invalid_argument);
  EXPECT_EQ(appended.size(), 3u);
  appended.clear();
  EXPECT_TRUE(appended.empty());
  appended.push_back({50, 1});
  EXPECT_THROW(appended.push_back({50, 1}), std::invalid_argument);
  appended.push_back({110, 2});
  EXPECT_EQ(appended.back().time, 110);
}

}  // namespace
