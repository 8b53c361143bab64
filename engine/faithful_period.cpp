#include "engine/faithful_period.h"

#include <cmath>

#include "engine/harmonic_sum.h"
#include "engine/harmonic_terms.h"
#include "engine/high_low_waters.h"

namespace engine {

namespace {

constexpr double RunMinutes = FaithfulRunDays * 1440.0;

// One screen run: phase 1 at its first day, its minute 0 at `origin` on the period's clock.
struct Run {
  double origin = 0;
  ActiveConstituents heightSet, eventSet;
};

long runContaining(double minute) { return static_cast<long>(std::floor(minute / RunMinutes)); }

Run runAt(const ConstituentTable& constituents, const HarmonicSet& harmonics, double firstDayNumber, long run) {
  PredictionResults results;
  processHarmonicConstants(1, constituents, harmonics, firstDayNumber + FaithfulRunDays * run, results, nullptr);
  return {RunMinutes * run,
          activeConstituents(constituents, harmonics.heightAmplitude, harmonics.heightPhase, results.terms),
          activeConstituents(constituents, harmonics.eventAmplitude, harmonics.eventPhase, results.terms)};
}

// The screens do not say which event is which: a turning point where the curve bends down
// (the sum of speed^2 x amplitude x f x cos R is positive) is a high water.
bool bendsDown(const ActiveConstituents& set, double harmonicMinute) {
  double curvature = 0;
  for (const ActiveConstituent& c : set) curvature += c.slopeWeight * c.speed * std::cos(termAngle(c, harmonicMinute));
  return curvature > 0;
}

void addHeights(const ConstituentTable& constituents, const HarmonicSet& harmonics, const PeriodRequest& request,
                PeriodPrediction& out) {
  long current = runContaining(request.startMinute);
  Run run = runAt(constituents, harmonics, request.firstDayNumber, current);
  for (long k = 0;; ++k) {
    const double minute = request.startMinute + k * request.stepMinutes;
    if (!(minute < request.endMinute)) break;
    if (runContaining(minute) != current) {
      current = runContaining(minute);
      run = runAt(constituents, harmonics, request.firstDayNumber, current);
    }
    out.heights.push_back(harmonicHeight(run.heightSet, harmonics.heightMeanLevel, minute - run.origin));
  }
}

void addEvents(const ConstituentTable& constituents, const HarmonicSet& harmonics, const PeriodRequest& request,
               PeriodPrediction& out) {
  long current = runContaining(request.startMinute);
  Run run = runAt(constituents, harmonics, request.firstDayNumber, current);
  SearchState search{request.startMinute - run.origin, 1, 0};
  for (;;) {
    const double pe = findTurningPoint(run.eventSet, search, nullptr);
    const double minute = run.origin + pe;
    const double runEnd = run.origin + RunMinutes;
    if (minute >= runEnd && runEnd < request.endMinute) {
      // The next run takes the search up from the same instant with its own phase 1.
      const double searchFrom = run.origin + search.searchTime;
      run = runAt(constituents, harmonics, request.firstDayNumber, ++current);
      search.searchTime = searchFrom - run.origin;
      continue;
    }
    if (minute >= request.endMinute) break;
    out.events.push_back({minute, harmonicHeight(run.eventSet, harmonics.eventMeanLevel, pe), bendsDown(run.eventSet, pe)});
    search.searchTime = pe + SearchStep;
  }
}

}  // namespace

PeriodPrediction predictFaithfulPeriod(const ConstituentTable& constituents, const HarmonicSet& harmonics,
                                       const PeriodRequest& request) {
  PeriodPrediction out;
  if (request.wantHeights) addHeights(constituents, harmonics, request, out);
  if (request.wantEvents) addEvents(constituents, harmonics, request, out);
  return out;
}

}  // namespace engine
