// Timing of the output formats alone: a year of 10-minute heights and a year of high and low
// waters, as text, CSV and JSON, written into a chunk buffer whose chunks are dropped.  The
// forecast is made up (a smooth curve, an event every half lunar day), as the values only
// have to look like heights.
#include <benchmark/benchmark.h>

#include <cmath>

#include "forecast/clock.h"
#include "forecast/output_format.h"

namespace {

constexpr int Days = 365;
constexpr int StepMinutes = 10;
constexpr forecast::UtcSeconds HalfLunarDay = 44714;

forecast::Forecast yearOf(bool heights, forecast::Clock clock) {
  forecast::Forecast f;
  f.port.number = "0376";
  f.port.name = "San Francisco (Golden Gate)";
  f.port.zoneMinutesEast = -480;
  f.port.timezone = "America/Los_Angeles";
  f.request.from = {2026, 1, 1};
  f.request.days = Days;
  f.request.clock = clock;
  f.request.wantHeights = heights;
  const forecast::UtcSeconds begin = forecast::startOfDay(f.request.from, f.port, clock);
  if (heights) {
    const int samples = Days * 24 * 60 / StepMinutes;
    std::vector<double> heights;
    for (int k = 0; k < samples; ++k) heights.push_back(1.0 + 1.3 * std::sin(k * 0.0843) - 0.4 * std::sin(k * 0.0071));
    f.heights = forecast::HeightSamples(begin, StepMinutes * 60, std::move(heights));
    return f;
  }
  for (forecast::UtcSeconds t = begin + 3000; t < begin + Days * 86400LL; t += HalfLunarDay / 2)
    f.events.push_back({t, f.events.size() % 2 == 0, 1.0 + 0.8 * std::sin(static_cast<double>(t) * 1e-5)});
  for (int d = 0; d < Days; ++d) {
    forecast::DayInfo day;
    day.date = {2026, 1 + d / 31 % 12, 1 + d % 28};
    day.sunrise = begin + d * 86400LL + 25000;
    day.sunset = begin + d * 86400LL + 62000;
    day.moonAgeDays = d % 30;
    f.days.push_back(day);
  }
  return f;
}

void writeYear(benchmark::State& state, bool heights, forecast::Clock clock,
               void (*write)(const forecast::Forecast&, forecast::OutputBuffer&)) {
  const forecast::Forecast f = yearOf(heights, clock);
  std::size_t bytes = 0;
  forecast::OutputBuffer out([&](std::string_view chunk) { bytes += chunk.size(); });
  for (auto _ : state) {
    write(f, out);
    out.flush();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

using forecast::Clock;
void HeightsYearText(benchmark::State& s) { writeYear(s, true, Clock::Zone, forecast::writeText); }
void HeightsYearTextLocal(benchmark::State& s) { writeYear(s, true, Clock::Local, forecast::writeText); }
void HeightsYearCsv(benchmark::State& s) { writeYear(s, true, Clock::Zone, forecast::writeCsv); }
void HeightsYearJson(benchmark::State& s) { writeYear(s, true, Clock::Zone, forecast::writeJson); }
void TidesYearText(benchmark::State& s) { writeYear(s, false, Clock::Zone, forecast::writeText); }
void TidesYearJson(benchmark::State& s) { writeYear(s, false, Clock::Zone, forecast::writeJson); }

}  // namespace

BENCHMARK(HeightsYearText)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeightsYearTextLocal)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeightsYearCsv)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeightsYearJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(TidesYearText)->Unit(benchmark::kMicrosecond);
BENCHMARK(TidesYearJson)->Unit(benchmark::kMicrosecond);
