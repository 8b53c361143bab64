// Every turning point of a curve, against a brute-force scan, with double high waters closer
// together than the screens' 32-minute search step.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bundled_ports.h"
#include "engine/calendar.h"
#include "engine/period_prediction.h"
#include "engine/turning_points.h"

namespace {

using namespace engine;

constexpr double DegreesPerHourToRadiansPerMinute = std::numbers::pi / 180 / 60;

// A shallow-water port: strong overtides give double high and low waters.
TideCurve doubleTideCurve(double overtide) {
  TideCurve c;
  c.meanLevel = 2;
  const double m2 = 28.9841042 * DegreesPerHourToRadiansPerMinute;
  c.terms = {{1.0, m2, 0.3},
             {overtide, 2 * m2, 2.1},
             {0.6 * overtide, 3 * m2, 4.0},
             {0.2, 30 * DegreesPerHourToRadiansPerMinute, 1.0},
             {0.25, 15.0410686 * DegreesPerHourToRadiansPerMinute, 0.5},
             {0.15, 13.9430356 * DegreesPerHourToRadiansPerMinute, 5.5}};
  return c;
}

// Sign changes of the slope on a 6-second grid, refined by bisection.
std::vector<double> bruteForceTurningPoints(const TideCurve& curve, double from, double to) {
  constexpr double Step = 0.1;
  std::vector<double> out;
  double previous = curvePoint(curve, from).slope;
  for (double t = from + Step; t < to; t += Step) {
    const double s = curvePoint(curve, t).slope;
    if ((previous < 0) != (s < 0)) {
      double lo = t - Step, hi = t;
      for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        ((curvePoint(curve, mid).slope < 0) == (previous < 0) ? lo : hi) = mid;
      }
      out.push_back((lo + hi) / 2);
    }
    previous = s;
  }
  return out;
}

TEST(TurningPoints, EveryOneToTheSecondIncludingDoubleHighWaters) {
  for (double overtide : {0.05, 0.3, 0.45}) {
    SCOPED_TRACE(overtide);
    const TideCurve curve = doubleTideCurve(overtide);
    const double days = 10;
    const std::vector<double> expected = bruteForceTurningPoints(curve, 0, days * 1440);
    std::vector<TurningPoint> found;
    findTurningPoints(curve, 0, days * 1440, found);
    ASSERT_EQ(found.size(), expected.size());
    double closest = 1e9;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i].minute, expected[i], 1.0 / 60) << i;
      EXPECT_EQ(found[i].high, curvePoint(curve, found[i].minute).curvature < 0);
      if (i > 0) {
        EXPECT_NE(found[i].high, found[i - 1].high) << i;
        closest = std::min(closest, found[i].minute - found[i - 1].minute);
      }
    }
    if (overtide > 0.4) {
      EXPECT_LT(closest, 32) << "the case must have turning points inside one search step";
    }
  }
}

// By number, ports spread over the default directory as it was first chosen.
const int ScannedPorts[] = {
    406, 419, 2603, 53, 63, 2631, 475, 135, 501, 515, 202, 221,
    2823, 259, 284, 578, 590, 605, 620
};
const int YearBoundaryPorts[] = {
    405, 414, 429, 436, 446, 459, 81, 476, 134, 157, 173, 198,
    211, 3334, 244, 560, 569, 309, 590, 603, 618, 400
};

TEST(TurningPoints, BundledPortsAgainstTheBruteForceScan) {
  const auto& table = forecast_test::bundledConstituents();
  for (int number : ScannedPorts) {
    const auto port = forecast_test::bundledPortNumbered(number);
    PeriodRequest r;
    r.firstDayNumber = computeDayNumber(1, 3, 2026);
    r.endMinute = 6 * 1440;
    const PeriodPrediction p = predictPeriod(table, port.harmonics, r, EngineOptions::precise());
    // The precise heights every quarter minute (the bundled ports' high and low water constants
    // are their height constants): their local extremes are the turning points.
    std::vector<double> expected;
    PeriodRequest fine = r;
    fine.wantHeights = true;
    fine.stepMinutes = 0.25;
    const auto heights = predictPeriod(table, port.harmonics, fine, EngineOptions::precise()).heights;
    for (std::size_t k = 1; k + 1 < heights.size(); ++k)
      if ((heights[k] > heights[k - 1] && heights[k] >= heights[k + 1]) ||
          (heights[k] < heights[k - 1] && heights[k] <= heights[k + 1]))
        expected.push_back(k * 0.25);
    ASSERT_EQ(p.events.size(), expected.size()) << port.name;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(p.events[i].minute, expected[i], 0.25) << port.name;
  }
}

// Where the curve levels off, the cubic gave a high water with no low after it (Buffalo Bluff,
// 24 August 2026, 18:58); a high and a low 32 seconds apart at one height were printed as the
// same minute twice (port 0175, 12 September 2027, 03:43).
TEST(TurningPoints, NoHighWaterWhereTheCurveOnlyLevelsOffAndNoPairWithinAMinute) {
  const struct {
    int port;
    int day, month, year;
    double zoneMinutesEast;
  } cases[] = {{1809, 24, 8, 2026, -300}, {175, 12, 9, 2027, 540}};
  const auto& table = forecast_test::bundledConstituents();
  for (const auto& c : cases) {
    const auto port = forecast_test::bundledPortNumbered(c.port);
    SCOPED_TRACE(port.name);
    PeriodRequest r;
    r.firstDayNumber = computeDayNumber(c.day, c.month, c.year);
    r.endMinute = 2 * 1440;
    r.zoneMinutesEast = c.zoneMinutesEast;
    const PeriodPrediction p = predictPeriod(table, port.harmonics, r, EngineOptions::precise());
    ASSERT_GT(p.events.size(), 4u);
    for (std::size_t i = 1; i < p.events.size(); ++i) {
      EXPECT_NE(p.events[i].high, p.events[i - 1].high) << i;
      EXPECT_GT(p.events[i].minute - p.events[i - 1].minute, 1) << i;
    }
  }
}

// High and low waters a minute or two apart at one height, whose slope dips past zero by
// less than the search cubic's error: they were found or missed as the grid fell (a decade's
// table of port 2979 gave two high waters in a row on 19 May 2028).  Wherever the grid falls now,
// the same events, alternating.
TEST(TurningPoints, CloseTurningPointsAreFoundWhereverTheGridFalls) {
  const struct {
    int port;
    int day, month, year;
  } cases[] = {{2979, 19, 5, 2028}, {2325, 26, 7, 2024}, {2539, 10, 12, 2025}, {1576, 15, 1, 2026}, {44, 31, 10, 2026}};
  const auto& table = forecast_test::bundledConstituents();
  for (const auto& c : cases) {
    const auto port = forecast_test::bundledPortNumbered(c.port);
    SCOPED_TRACE(port.name);
    std::vector<PeriodEvent> first;
    for (double shift : {0.0, 7.0, 13.0, 20.0, 29.0, 33.0, 1000.0}) {
      SCOPED_TRACE(shift);
      PeriodRequest r;
      r.firstDayNumber = computeDayNumber(c.day, c.month, c.year) - 1;
      r.startMinute = -shift;
      r.endMinute = 3 * 1440;
      const PeriodPrediction p = predictPeriod(table, port.harmonics, r, EngineOptions::precise());
      std::vector<PeriodEvent> events;
      for (const PeriodEvent& e : p.events)
        if (e.minute >= 0) events.push_back(e);
      for (std::size_t i = 1; i < events.size(); ++i) EXPECT_NE(events[i].high, events[i - 1].high) << i;
      if (first.empty()) {
        first = events;
        continue;
      }
      ASSERT_EQ(events.size(), first.size());
      for (std::size_t i = 0; i < events.size(); ++i) EXPECT_NEAR(events[i].minute, first[i].minute, 1e-6) << i;
    }
  }
}

TEST(TurningPoints, PreciseEventsOverYearBoundariesAlternateAndAreNotDoubled) {
  const auto& table = forecast_test::bundledConstituents();
  for (int number : YearBoundaryPorts) {
    const auto port = forecast_test::bundledPortNumbered(number);
    for (double year = 1990; year <= 2040; ++year) {
      SCOPED_TRACE(port.name + " " + std::to_string(year));
      PeriodRequest r;
      r.firstDayNumber = computeDayNumber(31, 12, year);
      r.endMinute = 2 * 1440;
      r.zoneMinutesEast = 330;  // the constants change at 05:30 zone time on 1 January
      const PeriodPrediction p = predictPeriod(table, port.harmonics, r, EngineOptions::precise());
      ASSERT_GT(p.events.size(), 2u);
      for (std::size_t i = 1; i < p.events.size(); ++i) {
        EXPECT_NE(p.events[i].high, p.events[i - 1].high) << i;
        EXPECT_GT(p.events[i].minute - p.events[i - 1].minute, 0.5) << i;
      }
      if (year != 2025) continue;
      // The same events from a period that begins after the boundary.
      r.startMinute = 1440 + 330 + 60;
      const PeriodPrediction later = predictPeriod(table, port.harmonics, r, EngineOptions::precise());
      std::size_t j = 0;
      while (p.events[j].minute < r.startMinute) ++j;
      ASSERT_EQ(later.events.size(), p.events.size() - j);
      for (std::size_t i = 0; i < later.events.size(); ++i)
        EXPECT_NEAR(later.events[i].minute, p.events[i + j].minute, 1e-6);
    }
  }
}

}  // namespace
