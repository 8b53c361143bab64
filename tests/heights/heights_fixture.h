#pragma once
// Made-up port, dates and prediction for the heights tests.
#include "shell/session_state.h"
#include "support/fixture_port.h"

namespace heights_test {

// The fixture port; metres; days 5, 6 and 7 June 1994.
inline void setUpPort(shell::SessionState& s) {
  testing_support::chooseFixturePort(s);
  s.options.unitFactor = 1;
  s.options.dayCount = 1;
  s.graph.dayDates = {{{5, 6, 1994}, {6, 6, 1994}, {7, 6, 1994}}};
}

// Sample k holds 1 + (k - 1) / 60 metres, so hour h of day 1 reads 1 + h / 10.
inline void fillHeights(shell::SessionState& s) {
  for (long k = 1; k <= engine::HeightSampleCount; ++k) s.results.heights[k] = 1 + (k - 1) / 60.0;
}

// One constituent of 1 m at 0.5 degrees a minute over a mean level of 0.25 m, with the
// equilibrium arguments of days 1, 2 and 3 at 0, 90 and 180 degrees.  A second constituent
// sits exactly at the amplitude threshold with a huge factor: it must be left out.
inline void fillHarmonics(shell::SessionState& s) {
  s.harmonics.heightMeanLevel = 0.25;
  s.harmonics.heightAmplitude[1] = 1;
  s.results.terms.nodalFactor[1] = 1;
  s.constituents.speed[1] = 0.5;
  s.results.terms.equilibriumArgumentDay1[1] = 0;
  s.results.terms.equilibriumArgumentDay2[1] = 90;
  s.results.terms.equilibriumArgument[1] = 180;
  s.harmonics.heightAmplitude[2] = 0.00001;
  s.results.terms.nodalFactor[2] = 1e6;
}

}  // namespace heights_test
