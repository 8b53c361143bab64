#pragma once
// The forecast of one port over one period, from the engine: the high and low waters, the
// heights when asked for, and the almanac of every day.
#include "engine/tide_data.h"
#include "forecast/forecast.h"

namespace forecast {

inline constexpr int MaxDays = 36600;
inline constexpr int MaxStepMinutes = 1440;
// Heights are held in memory: a century every 10 minutes is 5.3 million; this bounds a request
// such as a century every minute, which would need gigabytes.
inline constexpr long long MaxHeightSamples = 10'000'000;

// std::invalid_argument for a request out of range (days 1..MaxDays, step 1..MaxStepMinutes
// minutes, more than MaxHeightSamples heights, a date that does not exist); std::runtime_error when the clock cannot be had (local
// time for a port without a time zone name).
Forecast makeForecast(const engine::ConstituentTable& constituents, const engine::HarmonicSet& harmonics,
                      const PortInfo& port, const Request& request);

}  // namespace forecast
