// Timing of the period prediction for San Francisco from the bundled data: a year and a century
// of high and low waters and a year of 10-minute heights (with and without the events) by the
// precise method, the screens' method over the same periods for comparison, and whole forecasts
// of a year (with and without each day's almanac) and a century.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/calendar.h"
#include "engine/period_prediction.h"
#include "forecast/make_forecast.h"
#include "portdata/constituent_file.h"
#include "portdata/harmonic_record.h"
#include "portdata/port_list.h"

namespace {

using namespace engine;

platform::InputFile bundledFile(const char* name) {
  std::ifstream in(std::filesystem::path(KORVANEL_SOURCE_DIR) / "data" / "TIDEDATA" / name, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return platform::InputFile(std::move(bytes));
}

struct Port {
  ConstituentTable table;
  HarmonicSet harmonics;

  Port() {
    auto xd = bundledFile("XD.DAT");
    table = portdata::readConstituentRecords(xd);
    auto pd = bundledFile("PD.DAT");
    double counter = 0;
    const portdata::PortList list = portdata::readPortRecords(pd, counter);
    double index = 0;
    for (int i = 1; i <= list.count; ++i)
      if (list.names[i] == "San Francisco (Golden Gate)") index = i;
    if (index == 0) throw std::runtime_error("San Francisco is not in the bundled data");
    auto hc = bundledFile("HC.DAT");
    portdata::PortHeader header;
    portdata::readHarmonicRecord(hc, index, header, harmonics, [](const std::string&) {});
  }
};

const Port& sanFrancisco() {
  static const Port port;
  return port;
}

void predict(benchmark::State& state, int days, bool heights, EngineOptions options, bool wantEvents = true) {
  const Port& port = sanFrancisco();
  PeriodRequest r;
  r.firstDayNumber = computeDayNumber(1, 1, 2026);
  r.endMinute = days * 1440.0;
  r.wantHeights = heights;
  r.wantEvents = wantEvents;
  r.zoneMinutesEast = -480;
  std::size_t events = 0;
  for (auto _ : state) {
    const PeriodPrediction p = predictPeriod(port.table, port.harmonics, r, options);
    events = p.events.size();
    benchmark::DoNotOptimize(p.events.data());
  }
  state.counters["events"] = static_cast<double>(events);
}

// The whole forecast record of a period: events and, when asked, every day's almanac.
void forecastOf(benchmark::State& state, int days, forecast::Clock clock, bool almanac) {
  const Port& port = sanFrancisco();
  forecast::PortInfo info;
  info.latitude = 37.8067;
  info.longitude = -122.465;
  info.zoneMinutesEast = -480;
  info.timezone = "America/Los_Angeles";
  forecast::Request request;
  request.from = {2026, 1, 1};
  request.days = days;
  request.clock = clock;
  request.wantAlmanac = almanac;
  for (auto _ : state) {
    const forecast::Forecast f = forecast::makeForecast(port.table, port.harmonics, info, request);
    benchmark::DoNotOptimize(f.events.data());
  }
}

// A century on civil time, as `tides --local` asks for it; a year on the zone clock with and
// without the almanac, as plain `tides` does (the difference is the almanac's cost).
void PreciseCenturyForecast(benchmark::State& s) { forecastOf(s, 36525, forecast::Clock::Local, true); }
void PreciseYearForecast(benchmark::State& s) { forecastOf(s, 365, forecast::Clock::Zone, true); }
void PreciseYearForecastWithoutAlmanac(benchmark::State& s) { forecastOf(s, 365, forecast::Clock::Zone, false); }

void PreciseYearOfEvents(benchmark::State& s) { predict(s, 365, false, EngineOptions::precise()); }
void PreciseCenturyOfEvents(benchmark::State& s) { predict(s, 36525, false, EngineOptions::precise()); }
void PreciseYearOfHeightsAndEvents(benchmark::State& s) { predict(s, 365, true, EngineOptions::precise()); }
void PreciseYearOfHeights(benchmark::State& s) { predict(s, 365, true, EngineOptions::precise(), false); }
void FaithfulYearOfEvents(benchmark::State& s) { predict(s, 365, false, EngineOptions::faithful()); }
void FaithfulCenturyOfEvents(benchmark::State& s) { predict(s, 36525, false, EngineOptions::faithful()); }

}  // namespace

BENCHMARK(PreciseYearOfEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(PreciseCenturyOfEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(PreciseYearOfHeightsAndEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(PreciseYearOfHeights)->Unit(benchmark::kMillisecond);
BENCHMARK(PreciseCenturyForecast)->Unit(benchmark::kMillisecond);
BENCHMARK(PreciseYearForecast)->Unit(benchmark::kMillisecond);
BENCHMARK(PreciseYearForecastWithoutAlmanac)->Unit(benchmark::kMillisecond);
BENCHMARK(FaithfulYearOfEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(FaithfulCenturyOfEvents)->Unit(benchmark::kMillisecond);
