#include "plot/moon_phase.h"

#include <cmath>

namespace plot {

std::string principalPhase(double ageAtStart, double dayLength) {
  struct Phase {
    double share;  // of the synodic month
    const char* name;
  };
  static constexpr Phase Phases[] = {{0, "new moon"}, {0.25, "first quarter"}, {0.5, "full moon"}, {0.75, "last quarter"}};
  const double age = std::fmod(std::fmod(ageAtStart, SynodicMonthDays) + SynodicMonthDays, SynodicMonthDays);
  for (const Phase& p : Phases) {
    // New moon is reached at the end of the month, the others within it.
    const double at = p.share == 0 ? SynodicMonthDays : p.share * SynodicMonthDays;
    if (age <= at && at < age + dayLength) return p.name;
    if (p.share == 0 && age == 0) return p.name;
  }
  return "";
}

}  // namespace plot
