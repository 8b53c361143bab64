// The JSON format: one document, its schema in docs/forecast-json.md.  Written directly rather
// than through a JSON library: a century of heights is millions of values, and the layout (one
// event, sample or day to a line) stays readable.
#include <charconv>
#include <cmath>

#include "forecast/output_format.h"
#include "forecast/time_format.h"
#include "text/json_string.h"

namespace forecast {

namespace {

constexpr int SchemaVersion = 1;
constexpr double MoonAgeTenths = 10;

std::string trimmed(std::string text) {
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A text the data set may leave empty: null then.
void appendOptional(std::string& out, const std::string& text) {
  if (text.empty()) out += "null";
  else text::appendJsonString(out, text);
}

// The shortest text that reads back as the same double.
void appendNumber(std::string& out, double value) {
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, value);
  out.append(text, r.ptr);
}

void appendInstant(std::string& out, const std::optional<UtcSeconds>& t, const Forecast& f) {
  if (!t) {
    out += "null";
    return;
  }
  out += '"';
  appendIsoDateTime(out, shownTime(*t, f));
  out += '"';
}

// `"key": ` after the separator of the one before.
void appendKey(std::string& out, const char* key, bool first = false) {
  if (!first) out += ", ";
  out += '"';
  out += key;
  out += "\": ";
}

void appendPort(std::string& out, const PortInfo& p) {
  out += "{";
  appendKey(out, "number", true);
  text::appendJsonString(out, p.number);
  appendKey(out, "name");
  text::appendJsonString(out, p.name);
  appendKey(out, "country");
  appendOptional(out, p.country);
  appendKey(out, "latitude");
  appendNumber(out, p.latitude);
  appendKey(out, "longitude");
  appendNumber(out, p.longitude);
  appendKey(out, "zone");
  text::appendJsonString(out, offsetText(p.zoneMinutesEast));
  appendKey(out, "zone_minutes_east");
  out += std::to_string(p.zoneMinutesEast);
  appendKey(out, "timezone");
  appendOptional(out, p.timezone);
  appendKey(out, "datum");
  appendOptional(out, p.datum);
  appendKey(out, "source");
  appendOptional(out, p.source);
  appendKey(out, "station");
  appendOptional(out, p.station);
  appendKey(out, "licence");
  appendOptional(out, p.licence);
  appendKey(out, "directory");
  appendOptional(out, p.directory);
  out += "}";
}

void appendDay(std::string& out, const DayInfo& d, const Forecast& f) {
  out += "{";
  appendKey(out, "date", true);
  out += '"';
  appendIsoDate(out, d.date);
  out += '"';
  appendKey(out, "weekday");
  text::appendJsonString(out, weekdayName(d.weekday));
  appendKey(out, "sunrise");
  appendInstant(out, d.sunrise, f);
  appendKey(out, "sunset");
  appendInstant(out, d.sunset, f);
  if (d.sunUpAllDay) {
    appendKey(out, "sun");
    text::appendJsonString(out, *d.sunUpAllDay ? "up all day" : "down all day");
  }
  appendKey(out, "twilight_start");
  appendInstant(out, d.twilightStart, f);
  appendKey(out, "twilight_end");
  appendInstant(out, d.twilightEnd, f);
  appendKey(out, "moon_age_days");
  appendNumber(out, std::round(d.moonAgeDays * MoonAgeTenths) / MoonAgeTenths);
  appendKey(out, "springs");
  appendOptional(out, trimmed(d.springs));
  out += "}";
}

// An array of one item to a line.
template <typename Item, typename Write>
void appendArray(std::string& out, const char* key, const std::vector<Item>& items, Write write) {
  out += ",\n \"";
  out += key;
  out += "\": [";
  for (std::size_t i = 0; i < items.size(); ++i) {
    out += i == 0 ? "\n  " : ",\n  ";
    write(items[i]);
  }
  out += items.empty() ? "]" : "\n ]";
}

constexpr double KilometreTenths = 10;

}  // namespace

std::string portsJson(const std::vector<ListedPort>& ports) {
  std::string out = "{\n \"schema\": \"korvanel-ports\",\n \"version\": " + std::to_string(SchemaVersion);
  appendArray(out, "ports", ports, [&](const ListedPort& p) {
    appendPort(out, *p.port);
    if (!p.distanceKm) return;
    out.pop_back();  // the port's closing brace, to add the distance inside it
    appendKey(out, "distance_km");
    appendNumber(out, std::round(*p.distanceKm * KilometreTenths) / KilometreTenths);
    out += "}";
  });
  return out + "\n}\n";
}

std::string jsonFormat(const Forecast& f) {
  constexpr std::size_t SampleBytes = 56;
  const Request& r = f.request;
  std::string out;
  out.reserve(4096 + f.heights.size() * SampleBytes + f.events.size() * 2 * SampleBytes);
  out += "{\n \"schema\": \"korvanel-forecast\",\n \"version\": " + std::to_string(SchemaVersion) + ",\n \"kind\": ";
  out += r.wantHeights ? "\"heights\"" : "\"tides\"";
  out += ",\n \"method\": ";
  text::appendJsonString(out, methodName(r.method));
  out += ",\n \"notice\": ";
  text::appendJsonString(out, NotForNavigation);
  out += ",\n \"port\": ";
  appendPort(out, f.port);
  out += ",\n \"from\": \"";
  appendIsoDate(out, r.from);
  out += "\",\n \"days\": " + std::to_string(r.days) + ",\n \"clock\": ";
  text::appendJsonString(out, clockName(r.clock));
  out += ",\n \"units\": ";
  text::appendJsonString(out, unitSymbol(r.units));
  if (r.wantHeights) out += ",\n \"step_minutes\": " + std::to_string(r.stepMinutes);
  appendArray(out, "almanac", f.days, [&](const DayInfo& d) { appendDay(out, d, f); });
  TableClock clock(f);
  if (r.wantHeights) {
    appendArray(out, "samples", f.heights, [&](const HeightSample& s) {
      out += "{\"time\": \"";
      appendIsoDateTime(out, clock.at(s.time));
      out += "\", \"height\": ";
      appendHeight(out, s.height, r);
      out += '}';
    });
  } else {
    appendArray(out, "events", f.events, [&](const TideEvent& e) {
      out += "{\"time\": \"";
      appendIsoDateTime(out, clock.at(e.time));
      out += e.high ? "\", \"type\": \"high\", \"height\": " : "\", \"type\": \"low\", \"height\": ";
      appendHeight(out, e.height, r);
      out += '}';
    });
  }
  out += "\n}\n";
  return out;
}

}  // namespace forecast
