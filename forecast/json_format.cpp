// The JSON format: one document, its schema in docs/forecast-json.md.
#include <nlohmann/json.hpp>

#include "forecast/output_format.h"
#include "forecast/time_format.h"

namespace forecast {

namespace {

using Json = nlohmann::ordered_json;
constexpr int SchemaVersion = 1;
constexpr double MoonAgeTenths = 10;

Json optionalText(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

Json portObject(const PortInfo& p) {
  return Json{{"number", p.number},
              {"name", p.name},
              {"country", optionalText(p.country)},
              {"latitude", p.latitude},
              {"longitude", p.longitude},
              {"zone", offsetText(p.zoneMinutesEast)},
              {"zone_minutes_east", p.zoneMinutesEast},
              {"timezone", optionalText(p.timezone)},
              {"datum", optionalText(p.datum)},
              {"source", optionalText(p.source)},
              {"station", optionalText(p.station)},
              {"licence", optionalText(p.licence)},
              {"directory", optionalText(p.directory)}};
}

Json instant(const std::optional<UtcSeconds>& t, const Forecast& f) {
  return t ? Json(isoDateTime(shownTime(*t, f))) : Json(nullptr);
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

Json dayObject(const DayInfo& d, const Forecast& f) {
  return Json{{"date", isoDate(d.date)},
              {"weekday", weekdayName(d.weekday)},
              {"sunrise", instant(d.sunrise, f)},
              {"sunset", instant(d.sunset, f)},
              {"twilight_start", instant(d.twilightStart, f)},
              {"twilight_end", instant(d.twilightEnd, f)},
              {"moon_age_days", std::round(d.moonAgeDays * MoonAgeTenths) / MoonAgeTenths},
              {"springs", optionalText(trimmed(d.springs))}};
}

}  // namespace

std::string jsonFormat(const Forecast& f) {
  const Request& r = f.request;
  Json doc{{"schema", "korvanel-forecast"},
           {"version", SchemaVersion},
           {"kind", r.wantHeights ? "heights" : "tides"},
           {"method", methodName(r.method)},
           {"notice", NotForNavigation},
           {"port", portObject(f.port)},
           {"from", isoDate(r.from)},
           {"days", r.days},
           {"clock", clockName(r.clock)},
           {"units", unitSymbol(r.units)}};
  if (r.wantHeights) doc["step_minutes"] = r.stepMinutes;
  Json almanac = Json::array();
  for (const DayInfo& d : f.days) almanac.push_back(dayObject(d, f));
  doc["almanac"] = std::move(almanac);
  if (r.wantHeights) {
    Json samples = Json::array();
    for (const HeightSample& s : f.heights)
      samples.push_back(Json{{"time", isoDateTime(shownTime(s.time, f))}, {"height", shownHeight(s.height, r)}});
    doc["samples"] = std::move(samples);
  } else {
    Json events = Json::array();
    for (const TideEvent& e : f.events)
      events.push_back(Json{{"time", isoDateTime(shownTime(e.time, f))},
                            {"type", e.high ? "high" : "low"},
                            {"height", shownHeight(e.height, r)}});
    doc["events"] = std::move(events);
  }
  return doc.dump(1) + "\n";
}

}  // namespace forecast
