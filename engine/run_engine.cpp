#include "engine/run_engine.h"

#include "engine/harmonic_sum.h"
#include "engine/harmonic_terms.h"
#include "engine/heights.h"
#include "engine/high_low_waters.h"

namespace engine {

bool runEngine(const ConstituentTable& constituents, const HarmonicSet& harmonics, double dayNumber,
               double dayCount, double timeOffsetMinutes, PredictionResults& results, ProgressDisplay* progress) {
  results.tideEvents.recreate(TideEventCapacity);
  SearchState search = startSearch(timeOffsetMinutes);
  const int dayPasses = (dayCount == 2 || dayCount == 3) ? static_cast<int>(dayCount) : 1;
  bool listFull = false;
  for (int dayPass = 1; dayPass <= dayPasses && !listFull; ++dayPass) {
    if (progress) progress->dayStarted(dayPass);
    processHarmonicConstants(dayPass, constituents, harmonics, dayNumber, results, progress);
    computeHeights(dayPass, constituents, harmonics, results.terms, timeOffsetMinutes, results.heights, progress);
    const ActiveConstituents eventSet =
        activeConstituents(constituents, harmonics.eventAmplitude, harmonics.eventPhase, results.terms);
    listFull = detectHighLowWaters(dayPass, eventSet, harmonics.eventMeanLevel, timeOffsetMinutes, search,
                                   results.tideEvents, progress);
  }
  if (progress) progress->runFinished();
  return listFull;
}

}  // namespace engine
