#pragma once
// A made-up prediction for the result screens: a semidiurnal cosine tide between -0.45 m and
// 1.45 m, twilight 04:00-20:00 and daylight 05:00-19:00 every day, at the fixture port.
// On a 24-hour window this gives a scale of span 2.4 (tick 0.1), axisBottom -0.5, axisOffset
// 64 units, so a height h (metres) is drawn at y = 184 + 160 h.
#include <cmath>

#include "engine/calendar.h"
#include "shell/session_state.h"
#include "support/fixture_port.h"

namespace testing_support {

inline constexpr double TidePeriodMinutes = 745;
inline double cosineTide(long sample) {
  return 0.5 + 0.95 * std::cos(2 * 3.14159265358979 * (sample - 1) * 10 / TidePeriodMinutes);
}

inline void fillPrediction(shell::SessionState& s, double dayCount = 1, double windowHours = 24) {
  testing_support::chooseFixturePort(s);

  s.options.dayCount = dayCount;
  s.options.graphWindowHours = windowHours;

  engine::PredictionResults& r = s.results;
  r.dayNumber = engine::computeDayNumber(1, 1, 2000);  // a Saturday
  r.weekdayNumber = engine::weekdayNumber(r.dayNumber);
  r.springsOffsetDays = -3;
  r.moonAgeDays = 24;
  for (long k = 1; k <= 435; ++k) r.heights[k] = cosineTide(k);
  for (int d = 0; d < 3; ++d) {
    r.sun.twilightStart[d] = 4 + 24 * d;
    r.sun.sunrise[d] = 5 + 24 * d;
    r.sun.sunset[d] = 19 + 24 * d;
    r.sun.twilightEnd[d] = 20 + 24 * d;
  }
  r.sun.sunTimesValid = 1;

  // Semidiurnal: the diurnal pair is small against the principal solar term.
  s.harmonics.heightAmplitude[11] = 0.1;
  s.harmonics.heightAmplitude[20] = 0.05;
  s.harmonics.heightAmplitude[61] = 0.3;
}

}  // namespace testing_support
