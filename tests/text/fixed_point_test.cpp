#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "text/fixed_point.h"

namespace {

// What the fixed-point writer must give: the count of hundredths as a decimal of two places.
std::string reference(long long hundredths) {
  const unsigned long long magnitude = hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                      : static_cast<unsigned long long>(hundredths);
  char text[48];
  std::snprintf(text, sizeof text, "%s%llu.%02llu", hundredths < 0 ? "-" : "", magnitude / 100, magnitude % 100);
  return text;
}

std::string written(long long hundredths) {
  char text[text::MaxHundredthsChars];
  return std::string(text, text::writeHundredths(text, hundredths));
}

std::string padded(long long hundredths) {
  char text[text::MaxHundredthsChars];
  return std::string(text, text::writeHundredthsPadded<8>(text, hundredths));
}

// Around every change of width, both sides of the short path's limit, and the extremes.
TEST(FixedPoint, WritesEveryWidthAndSignOfHundredths) {
  const long long edges[] = {0,     1,     9,     10,     99,     100,     999,          1000,     9999,
                             10000, 99999, 100000, 999999, 1000000, 123456789012LL, LLONG_MAX};
  for (const long long e : edges)
    for (const long long h : {e, -e}) {
      ASSERT_EQ(written(h), reference(h)) << h;
      std::string aligned = reference(h);
      if (aligned.size() < 8) aligned.insert(0, 8 - aligned.size(), ' ');
      ASSERT_EQ(padded(h), aligned) << h;
    }
  EXPECT_EQ(written(LLONG_MIN), reference(LLONG_MIN));
  EXPECT_EQ(written(-5), "-0.05");
  EXPECT_EQ(padded(-5), "   -0.05");
  EXPECT_EQ(padded(-123456), "-1234.56");
  EXPECT_EQ(padded(-1234567), "-12345.67");  // wider than the column: not cut
}

// The inline rounding is std::llround: halves away from zero, told exactly, and the values
// just beside them.
TEST(FixedPoint, RoundsAsTheLibraryDoes) {
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                                4503599627370495.5, 4503599627370496.0, -4503599627370497.0, 9007199254740993.0,
                                1e18, -1e18, 452.49999999999994, 452.5, 452.50000000000006};
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> any(-100000, 100000);
  for (int i = 0; i < 100000; ++i) {
    const double v = any(random);
    values.push_back(v);
    values.push_back(std::floor(v) + 0.5);
    values.push_back(std::nextafter(std::floor(v) + 0.5, 0.0));
  }
  for (const double v : values) ASSERT_EQ(text::roundHalfAway(v), std::llround(v)) << v;
}

}  // namespace
