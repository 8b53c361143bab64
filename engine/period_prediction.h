#pragma once
// High and low waters and heights over any period, from one day to a century.  Times are
// minutes of the port's zone time after 00:00 of the first day; the period may begin or end
// away from midnight (a day on a clock with daylight saving).
#include <vector>

#include "engine/engine_options.h"
#include "engine/tide_data.h"

namespace engine {

inline constexpr int MaxPeriodDays = 36600;

struct PeriodRequest {
  double firstDayNumber = 0;  // the day whose 00:00 zone time is minute 0
  double startMinute = 0;     // the period is [startMinute, endMinute)
  double endMinute = 1440;
  bool wantHeights = false;
  bool wantEvents = true;     // false where only the heights are used: half the work of a year of them
  double stepMinutes = 10;    // heights at startMinute + k x step
  int zoneMinutesEast = 0;    // of the zone from UTC: a year of nodal corrections begins at 00:00 UT
};

struct PeriodEvent {
  double minute = 0;
  double height = 0;  // metres
  bool high = false;
};

struct PeriodPrediction {
  std::vector<PeriodEvent> events;  // in time order
  std::vector<double> heights;      // metres, when wanted
};

// Faithful: the screens' runs of up to three days one after another, each with its phase 1 at
// its first day, the event search carried from run to run and no limit on the events; a period
// of one to three days from 00:00 gives exactly the screens' heights and events.
// Otherwise the options' methods.  Throws std::invalid_argument for an empty or reversed
// period, a step that is not positive, or one longer than MaxPeriodDays.
PeriodPrediction predictPeriod(const ConstituentTable& constituents, const HarmonicSet& harmonics,
                               const PeriodRequest& request, const EngineOptions& options);

}  // namespace engine
