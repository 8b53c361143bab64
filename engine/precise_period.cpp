#include "engine/precise_period.h"

#include <algorithm>
#include <cmath>

#include "engine/astronomy.h"
#include "engine/calendar.h"
#include "engine/constituent_codes.h"
#include "engine/faithful_period.h"
#include "engine/harmonic_sum.h"
#include "engine/harmonic_terms.h"
#include "engine/nodal_formulas.h"
#include "engine/tide_curve.h"
#include "engine/turning_points.h"

namespace engine {

namespace {

using Arg = AstronomicalArgument;

constexpr double MinutesPerDay = 1440;
// A turning point within this of a segment's start is looked for again with the new segment's
// constants, so that one moved across the boundary by them is neither lost nor doubled.
constexpr double SegmentOverlap = 30;   // minutes
constexpr double DistinctEvents = 0.5;  // minutes

// The rates of the astronomical arguments themselves (degrees per hour), which the constituent
// table rounds; the first one adds the Earth's 15 degrees an hour.
ArgumentTable exactArgumentRatesPerHour() {
  constexpr double Span = 1e6;  // days: the arguments are linear in the day number
  const ArgumentTable a0 = computeAstronomicalArguments(0), a1 = computeAstronomicalArguments(Span);
  ArgumentTable rates{};
  for (std::size_t j = 0; j < rates.size(); ++j) rates[j] = (a1[j] - a0[j]) / Span / 24;
  rates[Arg::LunarTime] += 15;
  return rates;
}

// The constituent table with the speeds the curve turns at.
ConstituentTable curveSpeeds(const ConstituentTable& constituents, const EngineOptions& options) {
  ConstituentTable table = constituents;
  const ArgumentTable rates = options.exactConversion ? exactArgumentRatesPerHour() : ArgumentRatesPerHour;
  for (long k = 1; k <= ConstituentCount; ++k) {
    if (options.exactConversion) table.speed[k] = speedFromDoodsonCode(table.doodsonCode[k], rates);
    if (options.yearlyNodalCorrections && table.doodsonCode[k] == M1ArgumentCode)
      table.speed[k] += rates[Arg::LunarPerigee] / 60;
  }
  return table;
}

// A stretch of the period with one set of V0, f and u: a year (from 00:00 UT of 1 January, as
// official tables hold them), or a run of three days from 00:00 zone time.
struct Segment {
  double origin = 0;          // minute 0 of its curves (00:00 zone time of its V0 day)
  double begin = 0, end = 0;  // where it holds, minutes on the period's clock
  TideCurve heights, events;
};

class Segments {
 public:
  Segments(const ConstituentTable& constituents, const HarmonicSet& harmonics, const PeriodRequest& request,
           const EngineOptions& options)
      : constituents_(constituents),
        speeds_(curveSpeeds(constituents, options)),
        harmonics_(harmonics),
        firstDay_(request.firstDayNumber),
        zoneMinutes_(request.zoneMinutesEast),
        options_(options) {}

  const Segment& containing(double minute) {
    if (!built_ || !(minute >= current_.begin && minute < current_.end)) build(minute);
    return current_;
  }

 private:
  void build(double minute) {
    double startDay, endDay, begin, end;
    if (options_.yearlyNodalCorrections) {
      const double utDay = firstDay_ + std::floor((minute - zoneMinutes_) / MinutesPerDay);
      const double year = dateFromDayNumber(utDay).year;
      startDay = computeDayNumber(1, 1, year);
      endDay = computeDayNumber(1, 1, year + 1);
      begin = (startDay - firstDay_) * MinutesPerDay + zoneMinutes_;
      end = (endDay - firstDay_) * MinutesPerDay + zoneMinutes_;
    } else {
      const double day = firstDay_ + std::floor(minute / MinutesPerDay);
      startDay = firstDay_ + FaithfulRunDays * std::floor((day - firstDay_) / FaithfulRunDays);
      endDay = startDay + FaithfulRunDays;
      begin = (startDay - firstDay_) * MinutesPerDay;
      end = (endDay - firstDay_) * MinutesPerDay;
    }
    PredictionResults results;
    processHarmonicConstants(1, constituents_, harmonics_, startDay, results, nullptr);
    if (options_.yearlyNodalCorrections) {
      setNodalCorrections(computeAstronomicalArguments((startDay + endDay) / 2), results.terms);
      holdM1OnItsPerigeeLine(startDay, (startDay + endDay) / 2, results.terms);
    } else if (options_.fullNodalFormulas) {
      setNodalCorrections(computeAstronomicalArguments(startDay), results.terms);
    }
    const HarmonicSet& h = harmonics_;
    current_.origin = (startDay - firstDay_) * MinutesPerDay;
    current_.begin = begin;
    current_.end = end;
    current_.heights = tideCurve(activeConstituents(speeds_, h.heightAmplitude, h.heightPhase, results.terms),
                                 h.heightMeanLevel, options_.exactConversion);
    current_.events = tideCurve(activeConstituents(speeds_, h.eventAmplitude, h.eventPhase, results.terms),
                                h.eventMeanLevel, options_.exactConversion);
    built_ = true;
  }

  // Whether constituent k enters either curve (activeConstituents passes over the others), so
  // that its corrections are worth working out.
  bool inCurves(long k) const {
    return harmonics_.heightAmplitude[k] > AmplitudeThreshold || harmonics_.eventAmplitude[k] > AmplitudeThreshold;
  }

  void setNodalCorrections(const ArgumentTable& a, ConstituentTerms& terms) const {
    const double n = a[Arg::LunarNode], p = a[Arg::LunarPerigee];
    const BasicNodalCorrections basic =
        options_.fullNodalFormulas ? fullBasicNodalCorrections(n, p) : computeBasicNodalCorrections(n, p);
    for (long k = 1; k <= ConstituentCount; ++k) {
      if (!inCurves(k)) continue;
      const std::string& code = constituents_.doodsonCode[k];
      NodalCorrection c = nodalCorrectionFromCode(constituents_.nodalCode[k], basic);
      if (auto special = options_.fullNodalFormulas ? fullSpecialNodalCorrection(code, n, p)
                                                    : specialNodalCorrection(code, n, p))
        c = *special;
      terms.nodalPhase[k] = c.phase;
      terms.nodalFactor[k] = c.factor;
    }
  }

  // M1 turns at its speed plus the perigee's (curveSpeeds), so its phase of the middle of the
  // year is taken back to the year's start along the perigee.
  void holdM1OnItsPerigeeLine(double startDay, double nodalDay, ConstituentTerms& terms) const {
    const double perigeeMotion = computeAstronomicalArguments(nodalDay)[Arg::LunarPerigee] -
                                 computeAstronomicalArguments(startDay)[Arg::LunarPerigee];
    for (long k = 1; k <= ConstituentCount; ++k)
      if (constituents_.doodsonCode[k] == M1ArgumentCode) terms.nodalPhase[k] -= perigeeMotion;
  }

  const ConstituentTable& constituents_;
  const ConstituentTable speeds_;
  const HarmonicSet& harmonics_;
  double firstDay_;
  double zoneMinutes_;
  EngineOptions options_;
  Segment current_;
  bool built_ = false;
};

void addHeights(Segments& segments, const PeriodRequest& request, PeriodPrediction& out) {
  auto minuteOf = [&](std::size_t k) { return request.startMinute + request.stepMinutes * static_cast<double>(k); };
  std::size_t count = 0;
  while (minuteOf(count) < request.endMinute) ++count;
  out.heights.resize(count);
  for (std::size_t k = 0; k < count;) {
    const Segment& s = segments.containing(minuteOf(k));
    std::size_t n = 1;
    while (k + n < count && minuteOf(k + n) < s.end) ++n;
    curveHeights(s.heights, minuteOf(k) - s.origin, request.stepMinutes, n, out.heights.data() + k);
    k += n;
  }
}

void addEvents(Segments& segments, const PeriodRequest& request, PeriodPrediction& out) {
  std::vector<TurningPoint> found;
  for (double from = request.startMinute; from < request.endMinute;) {
    const Segment& s = segments.containing(from);
    const double to = std::min(s.end, request.endMinute);
    const double searchFrom = from > request.startMinute ? from - SegmentOverlap : from;
    found.clear();
    findTurningPoints(s.events, searchFrom - s.origin, to - s.origin, found);
    bool firstOfSegment = true;
    for (const TurningPoint& p : found) {
      const double minute = p.minute + s.origin;
      if (minute < request.startMinute) continue;
      if (!out.events.empty()) {
        const PeriodEvent& last = out.events.back();
        if (minute - last.minute < DistinctEvents) continue;
        // The new constants may find the last segment's last turning point again, a little moved.
        if (firstOfSegment && p.high == last.high) continue;
      }
      firstOfSegment = false;
      out.events.push_back({minute, p.height, p.high});
    }
    from = to;
  }
}

}  // namespace

PeriodPrediction predictPrecisePeriod(const ConstituentTable& constituents, const HarmonicSet& harmonics,
                                      const PeriodRequest& request, const EngineOptions& options) {
  Segments segments(constituents, harmonics, request, options);
  PeriodPrediction out;
  if (request.wantHeights) addHeights(segments, request, out);
  if (request.wantEvents) addEvents(segments, request, out);
  return out;
}

}  // namespace engine
