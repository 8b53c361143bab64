// The JSON format: one document, its schema in docs/forecast-json.md.  Written directly rather
// than through a JSON library: a century of heights is millions of values, and the layout (one
// event, sample or day to a line) stays readable.
#include <algorithm>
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
void writeArray(OutputBuffer& out, const char* key, const std::vector<Item>& items, Write write) {
  out.put(",\n \"");
  out.put(key);
  out.put("\": [");
  for (std::size_t i = 0; i < items.size(); ++i) {
    out.put(i == 0 ? "\n  " : ",\n  ");
    write(items[i]);
  }
  out.put(items.empty() ? "]" : "\n ]");
}

char* put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// {"time": "...", then what `rest` writes, then }: one sample or event, straight into the output.
template <typename Rest>
void writeTimedItem(OutputBuffer& out, const ClockTime& time, Rest rest) {
  constexpr std::size_t ItemBytes = 64 + MaxIsoDateChars + MaxHeightChars;
  char* at = put(out.room(ItemBytes), "{\"time\": \"");
  at = writeIsoDateTime(at, time);
  at = rest(at);
  *at++ = '}';
  out.advance(at);
}

constexpr double KilometreTenths = 10;

}  // namespace

std::string portsJson(const std::vector<ListedPort>& ports) {
  return collected([&](OutputBuffer& out) {
    out.put("{\n \"schema\": \"korvanel-ports\",\n \"version\": " + std::to_string(SchemaVersion));
    std::string item;
    writeArray(out, "ports", ports, [&](const ListedPort& p) {
      item.clear();
      appendPort(item, *p.port);
      if (p.distanceKm) {
        item.pop_back();  // the port's closing brace, to add the distance inside it
        appendKey(item, "distance_km");
        appendNumber(item, std::round(*p.distanceKm * KilometreTenths) / KilometreTenths);
        item += "}";
      }
      out.put(item);
    });
    out.put("\n}\n");
  });
}

void writeJson(const Forecast& f, OutputBuffer& out) {
  const Request& r = f.request;
  std::string head = "{\n \"schema\": \"korvanel-forecast\",\n \"version\": " + std::to_string(SchemaVersion) +
                     ",\n \"kind\": ";
  head += r.wantHeights ? "\"heights\"" : "\"tides\"";
  head += ",\n \"method\": ";
  text::appendJsonString(head, methodName(r.method));
  head += ",\n \"notice\": ";
  text::appendJsonString(head, NotForNavigation);
  head += ",\n \"port\": ";
  appendPort(head, f.port);
  head += ",\n \"from\": \"";
  appendIsoDate(head, r.from);
  head += "\",\n \"days\": " + std::to_string(r.days) + ",\n \"clock\": ";
  text::appendJsonString(head, clockName(r.clock));
  head += ",\n \"units\": ";
  text::appendJsonString(head, unitSymbol(r.units));
  if (r.wantHeights) head += ",\n \"step_minutes\": " + std::to_string(r.stepMinutes);
  out.put(head);
  std::string day;
  writeArray(out, "almanac", f.days, [&](const DayInfo& d) {
    day.clear();
    appendDay(day, d, f);
    out.put(day);
  });
  TableClock clock(f);
  if (r.wantHeights) {
    writeArray(out, "samples", f.heights, [&](const HeightSample& s) {
      writeTimedItem(out, clock.at(s.time), [&](char* at) { return writeHeight(put(at, "\", \"height\": "), s.height, r); });
    });
  } else {
    writeArray(out, "events", f.events, [&](const TideEvent& e) {
      writeTimedItem(out, clock.at(e.time), [&](char* at) {
        at = put(at, e.high ? "\", \"type\": \"high\", \"height\": " : "\", \"type\": \"low\", \"height\": ");
        return writeHeight(at, e.height, r);
      });
    });
  }
  out.put("\n}\n");
}

std::string jsonFormat(const Forecast& f) {
  return collected([&](OutputBuffer& out) { writeJson(f, out); });
}

}  // namespace forecast
