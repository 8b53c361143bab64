// Without the official predictions at hand: the precise heights stay within the faithful
// method's own error of them (1 to 2 % of the range, from the rounded conversion), on eighty
// bundled ports over the world and in three centuries, so that a wrong time origin, year
// boundary or conversion cannot pass unseen.
#include <gtest/gtest.h>

#include <cmath>

#include "bundled_ports.h"
#include "engine/calendar.h"
#include "engine/period_prediction.h"

namespace {

using namespace engine;

constexpr double AllowedShare = 0.02;   // of the sum of the amplitudes

// By number: every fifth port of the default directory as it was first chosen.
const int Ports[] = {
    405, 9, 16, 3259, 24, 417, 422, 31, 33, 38, 42, 2606,
    438, 441, 55, 3138, 450, 61, 63, 459, 462, 74, 80, 88,
    98, 469, 473, 479, 120, 484, 132, 490, 139, 494, 499, 163,
    169, 170, 173, 515, 188, 196, 526, 1435, 533, 263, 538, 219,
    224, 3321, 548, 235, 238, 243, 247, 251, 260, 560, 269, 279,
    284, 288, 572, 576, 577, 580, 584, 586, 335, 592, 596, 601,
    353, 607, 359, 2023, 618, 381, 626, 393
};

TEST(PreciseAgainstFaithful, CloseOnEightyPortsInThreeCenturies) {
  const auto& table = forecast_test::bundledConstituents();
  for (int number : Ports) {
    const auto port = forecast_test::bundledPortNumbered(number);
    double range = 0;
    for (long k = 1; k <= ConstituentCount; ++k) range += port.harmonics.heightAmplitude[k];
    for (const double year : {1905.0, 2026.0, 2199.0}) {
      SCOPED_TRACE(port.name + " " + std::to_string(year));
      PeriodRequest r;
      r.firstDayNumber = computeDayNumber(30, 12, year);  // over the turn of the year
      r.endMinute = 3 * 1440;
      r.wantHeights = true;
      r.zoneMinutesEast = -480;
      const PeriodPrediction f = predictPeriod(table, port.harmonics, r, EngineOptions::faithful());
      const PeriodPrediction p = predictPeriod(table, port.harmonics, r, EngineOptions::precise());
      ASSERT_EQ(f.heights.size(), p.heights.size());
      for (std::size_t k = 0; k < f.heights.size(); ++k)
        ASSERT_NEAR(f.heights[k], p.heights[k], AllowedShare * range) << k;
      // The turning points themselves are checked against a scan of the curve elsewhere: a flat
      // stand moves far for a small difference of the curves, so here only their order.
      for (std::size_t i = 1; i < p.events.size(); ++i) {
        EXPECT_NE(p.events[i].high, p.events[i - 1].high) << i;
        EXPECT_GT(p.events[i].minute, p.events[i - 1].minute) << i;
      }
    }
  }
}

}  // namespace
