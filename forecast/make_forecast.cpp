#include "forecast/make_forecast.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/astronomy.h"
#include "engine/calendar.h"
#include "engine/harmonic_terms.h"
#include "engine/hundreds_code.h"
#include "engine/period_prediction.h"
#include "engine/springs_note.h"
#include "engine/sun_times.h"
#include "forecast/clock.h"

namespace forecast {

namespace {

constexpr long PrincipalLunarSemidiurnal = 52, PrincipalSolarSemidiurnal = 61;

double dayNumberOf(const CivilDate& d) { return engine::computeDayNumber(d.day, d.month, d.year); }

CivilDate dateOf(double dayNumber) {
  const engine::CalendarDate d = engine::dateFromDayNumber(dayNumber);
  return {static_cast<int>(d.year), static_cast<int>(d.month), static_cast<int>(d.day)};
}

void checkRequest(const Request& r) {
  if (r.days < 1 || r.days > MaxDays)
    throw std::invalid_argument("the number of days must be 1 to " + std::to_string(MaxDays));
  if (r.wantHeights && (r.stepMinutes < 1 || r.stepMinutes > MaxStepMinutes))
    throw std::invalid_argument("the height step must be 1 to " + std::to_string(MaxStepMinutes) + " minutes");
  if (r.wantHeights && static_cast<long long>(r.days) * 1440 / r.stepMinutes > MaxHeightSamples)
    throw std::invalid_argument("more than " + std::to_string(MaxHeightSamples / 1'000'000) +
                                " million heights: take a longer step or a shorter period");
  if (r.from.year < 1 || r.from.year > 9999 || r.from.month < 1 || r.from.month > 12 || r.from.day < 1 ||
      dateOf(dayNumberOf(r.from)) != r.from)
    throw std::invalid_argument("no such date");
}

// Sunrise, sunset and twilight of one day, in the sun-time code's zone hours of that day.  The
// screens give none beyond 65 degrees of latitude or outside 1900-2099, and faithful keeps that;
// precise gives them wherever the Sun rises and sets, as the formula holds there too.
void addSunTimes(const PortInfo& port, Method method, const engine::SunAtPlace& sunAtPort, double dayNumber,
                 const CivilDate& date, UtcSeconds zoneMidnight, DayInfo& day) {
  const double leap = engine::leapYearFlag(date.year);
  const double dayOfYear = engine::dayOfYear(date.day, date.month, leap);
  if (method == Method::Faithful && !engine::sunTimesHold(dayNumber, engine::degreesAndMinutes(port.latitude))) return;
  const engine::SunDay sun = sunAtPort.day(dayOfYear);
  auto at = [&](const std::optional<double>& hours) -> std::optional<UtcSeconds> {
    if (!hours) return std::nullopt;
    return zoneMidnight + std::llround(*hours * 3600);
  };
  day.sunrise = at(sun.sunrise);
  day.sunset = at(sun.sunset);
  day.twilightStart = at(sun.twilightStart);
  day.twilightEnd = at(sun.twilightEnd);
  day.sunUpAllDay = sun.sunUpAllDay;
}

DayInfo dayInfo(const engine::HarmonicSet& harmonics, const PortInfo& port, Method method,
                const engine::SunAtPlace& sunAtPort, double dayNumber) {
  DayInfo day;
  day.date = dateOf(dayNumber);
  day.weekday = static_cast<int>(engine::weekdayNumber(dayNumber)) % 7;
  const engine::ArgumentTable arguments = engine::computeAstronomicalArguments(dayNumber);
  day.moonAgeDays = engine::moonAge(arguments);
  const double springs = engine::springsOffset(harmonics.heightPhase[PrincipalLunarSemidiurnal],
                                               harmonics.heightPhase[PrincipalSolarSemidiurnal], arguments);
  day.springs = engine::springsNote(harmonics, springs);
  addSunTimes(port, method, sunAtPort, dayNumber, day.date, startOfDay(day.date, port, Clock::Zone), day);
  return day;
}

}  // namespace

Forecast makeForecast(const engine::ConstituentTable& constituents, const engine::HarmonicSet& harmonics,
                      const PortInfo& port, const Request& request) {
  checkRequest(request);
  Forecast f;
  f.port = port;
  f.request = request;

  const double firstDay = dayNumberOf(request.from);
  const UtcSeconds begin = startOfDay(request.from, port, request.clock);
  const UtcSeconds end = startOfDay(dateOf(firstDay + request.days), port, request.clock);
  const UtcSeconds zoneMidnight = startOfDay(request.from, port, Clock::Zone);

  engine::PeriodRequest period;
  period.firstDayNumber = firstDay;
  period.startMinute = (begin - zoneMidnight) / 60.0;
  period.endMinute = (end - zoneMidnight) / 60.0;
  period.wantHeights = request.wantHeights;
  period.wantEvents = request.wantEvents;
  period.stepMinutes = request.stepMinutes;
  period.zoneMinutesEast = port.zoneMinutesEast;
  const engine::EngineOptions options =
      request.method == Method::Faithful ? engine::EngineOptions::faithful() : engine::EngineOptions::precise();
  engine::PeriodPrediction p = engine::predictPeriod(constituents, harmonics, period, options);

  f.events.reserve(p.events.size());
  for (const engine::PeriodEvent& e : p.events)
    f.events.push_back({zoneMidnight + std::llround(e.minute * 60), e.high, e.height});
  f.heights = HeightSamples(begin, static_cast<UtcSeconds>(request.stepMinutes) * 60, std::move(p.heights));
  if (request.wantAlmanac) {
    f.days.reserve(request.days);
    const engine::SunAtPlace sunAtPort(engine::degreesAndMinutes(port.longitude), engine::degreesAndMinutes(port.latitude),
                                       engine::zoneCode(port.zoneMinutesEast));
    for (int i = 0; i < request.days; ++i)
      f.days.push_back(dayInfo(harmonics, port, request.method, sunAtPort, firstDay + i));
  }
  return f;
}

}  // namespace forecast
