#pragma once
// A forecast asked for through the parameters of a request: which port, which days, which
// method, clock and units, checked and capped.
#include <string>

#include "forecast/forecast.h"
#include "server/port_store.h"
#include "server/query.h"

namespace server {

// The most days one request may cover: a year of high and low waters, a month of heights.
inline constexpr int MaxEventDays = 366;
inline constexpr int MaxHeightDays = 31;
// The command line's defaults.
inline constexpr int EventDaysByDefault = 7;
inline constexpr int HeightDaysByDefault = 1;
inline constexpr int StepMinutesByDefault = 10;

// from (YYYY-MM-DD, default `today`), days (1..maxDays, default `defaultDays`), method
// (precise|faithful), units (m|ft), tz (zone|utc|local: local needs the port's time zone).
forecast::Request forecastRequest(const Query& query, const forecast::PortInfo& port, const forecast::CivilDate& today,
                                  int maxDays, int defaultDays);

// The port a request names: port=NUMBER or NAME, or near=LAT,LON.  404 when none matches,
// 400 when the name is ambiguous or the parameters are wrong.
const forecast::PortInfo& requestedPort(const Query& query, const PortStore& store);

// The forecast itself; 400 for a request the engine refuses, 500 for damaged data.
forecast::Forecast forecastFor(const PortStore& store, const forecast::PortInfo& port, const forecast::Request& request);

}  // namespace server
