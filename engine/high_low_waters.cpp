#include "engine/high_low_waters.h"

#include <cmath>

#include "engine/sample_layout.h"

namespace engine {

namespace {

constexpr int RefinementHalvings = 6;   // 16, 8, 4, 2, 1, 0.5 minutes

bool sameSign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// A coarse or search-start sample: it advances the progress picture by one term per constituent
// of the table, whether or not the constituent is above the threshold.
double sampledSlope(const ActiveConstituents& eventSet, double t, SearchState& search, ProgressDisplay* progress) {
  const double s = slopeSum(eventSet, t);
  if (progress)
    for (int k = 1; k <= ConstituentCount; ++k) progress->slopeTermDone(search.drawCounter + k);
  search.drawCounter += ConstituentCount;
  return s;
}

// From a change of sign between P - 32 and P, six halvings of the step, each turning back when
// the last two samples differ in sign, narrow the turning point to half a minute.
double refine(const ActiveConstituents& eventSet, double p, double previous, double current) {
  double step = SearchStep;
  for (int i = 0; i < RefinementHalvings; ++i) {
    const double sign = sameSign(previous, current) ? 1 : -1;
    step = step * 0.5 * sign;
    previous = current;
    p = p + step;
    current = slopeSum(eventSet, p);
    if (current == 0) break;
  }
  return p;
}

}  // namespace

double findTurningPoint(const ActiveConstituents& eventSet, SearchState& search, ProgressDisplay* progress) {
  double p = search.searchTime;
  double previous = sampledSlope(eventSet, p, search, progress);
  if (progress) progress->searchStarted();
  if (previous == 0) return p;
  for (;;) {
    p = p + SearchStep;
    const double current = sampledSlope(eventSet, p, search, progress);
    if (current == 0) return p;
    if (!sameSign(previous, current)) return refine(eventSet, p, previous, current);
    previous = current;
  }
}

SearchState startSearch(double timeOffsetMinutes) { return SearchState{-timeOffsetMinutes, 1, 0}; }

bool detectHighLowWaters(int dayPass, const ActiveConstituents& eventSet, double eventMeanLevel,
                         double timeOffsetMinutes, SearchState& search, OneBasedTable<TideEvent>& tideEvents,
                         ProgressDisplay* progress) {
  const double base = static_cast<double>(DayPassMinutes) * (dayPass - 1);
  if (progress) {
    progress->phaseStarted(3);
    progress->eventsFound(static_cast<int>(search.nextEvent - 1));
  }
  for (;;) {
    const double pe = findTurningPoint(eventSet, search, progress);
    tideEvents.at(search.nextEvent) = {timeOffsetMinutes + pe, harmonicHeight(eventSet, eventMeanLevel, pe)};
    search.nextEvent = search.nextEvent + 1;
    if (search.nextEvent == TideEventCapacity + 1) {
      if (progress) progress->limitReached();
      return true;
    }
    if (progress) progress->eventsFound(static_cast<int>(search.nextEvent - 1));
    search.searchTime = pe + SearchStep;
    if (std::floor(pe) > base + LastMinuteOfDay) return false;  // past this day's window
  }
}

}  // namespace engine
