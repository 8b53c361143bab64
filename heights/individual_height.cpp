#include "heights/individual_height.h"

#include <algorithm>
#include <cmath>

#include "engine/harmonic_sum.h"
#include "engine/sample_layout.h"

namespace heights {

bool individualTimeInUse(const shell::IndividualTime& t) { return !(t.day == 1 && t.time == 0); }

bool anyIndividualTimeInUse(const shell::HeightReportParams& params) {
  return std::any_of(params.individualTimes.begin(), params.individualTimes.end(), individualTimeInUse);
}

double individualHeight(const shell::SessionState& state, const shell::IndividualTime& t) {
  const engine::ConstituentTerms& terms = state.results.terms;
  const double hours = std::floor(t.time / 100);
  // Minutes after 00:00 of day 1 in the port's zone time: the clock less daylight saving.
  const double minute = (t.day - 1) * engine::MinutesPerDay + hours * 60 + (t.time / 100 - hours) * 100 -
                        state.options.daylightSavingMinutes;
  const auto& equilibrium = t.day == 1   ? terms.equilibriumArgumentDay1
                            : t.day == 2 ? terms.equilibriumArgumentDay2
                                         : terms.equilibriumArgument;
  return engine::heightAtMinute(state.constituents, state.harmonics, terms, equilibrium, minute);
}

}  // namespace heights
