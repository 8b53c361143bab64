// The JSON format: one document, its schema in docs/forecast-json.md.  Written directly rather
// than through a JSON library: a century of heights is millions of values, and the layout (one
// event, sample or day to a line) stays readable.
#include <charconv>
#include <cmath>

#include "forecast/output_format.h"
#include "forecast/row_text.h"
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

// The sun's times are shown through a table clock of their own: they follow one another
// through the period, and a day is converted once.
void appendInstant(std::string& out, const std::optional<UtcSeconds>& t, TableClock& sunClock) {
  if (!t) {
    out += "null";
    return;
  }
  out += '"';
  appendIsoDateTime(out, sunClock.at(*t));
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

void appendDay(std::string& out, const DayInfo& d, TableClock& sunClock) {
  out += "{";
  appendKey(out, "date", true);
  out += '"';
  appendIsoDate(out, d.date);
  out += '"';
  appendKey(out, "weekday");
  text::appendJsonString(out, weekdayName(d.weekday));
  appendKey(out, "sunrise");
  appendInstant(out, d.sunrise, sunClock);
  appendKey(out, "sunset");
  appendInstant(out, d.sunset, sunClock);
  if (d.sunUpAllDay) {
    appendKey(out, "sun");
    text::appendJsonString(out, *d.sunUpAllDay ? "up all day" : "down all day");
  }
  appendKey(out, "twilight_start");
  appendInstant(out, d.twilightStart, sunClock);
  appendKey(out, "twilight_end");
  appendInstant(out, d.twilightEnd, sunClock);
  appendKey(out, "moon_age_days");
  appendNumber(out, std::round(d.moonAgeDays * MoonAgeTenths) / MoonAgeTenths);
  appendKey(out, "springs");
  appendOptional(out, trimmed(d.springs));
  out += "}";
}

// An array of one item to a line; `write` writes the separator it is given, then the item.
template <typename Items, typename Write>
void writeArray(OutputBuffer& out, const char* key, const Items& items, Write write) {
  const RowText first("\n  "), next(",\n  ");
  out.put(",\n \"");
  out.put(key);
  out.put("\": [");
  for (std::size_t i = 0; i < items.size(); ++i) write(items[i], i == 0 ? first : next);
  out.put(items.empty() ? "]" : "\n ]");
}

// Samples and events, written straight into the output: {"time": "2026-01-01T03:12:00-08:00",
// then a middle (the type, the key of the height), the height and }.  The date is put
// together once a day.
class JsonItems {
 public:
  explicit JsonItems(const Forecast& f) : f_(f), clock_(f), tail_("}") {}

  void write(OutputBuffer& out, const RowText& separator, UtcSeconds time, const RowText& middle, double metres) {
    constexpr std::size_t TimeBytes = 8;
    const ClockTime& t = clock_.at(time);
    if (!(t.date == dayDate_)) newDay(t.date);
    const RowText& offset = offset_.of(t.offsetMinutes);
    char* at = out.room(separator.room() + day_.room() + TimeBytes + offset.room() + middle.room() + MaxHeightChars +
                        tail_.room());
    at = separator.copyTo(at);
    at = day_.copyTo(at);
    at = writeHourMinute(at, t);
    *at++ = ':';
    at = writeTwoDigits(at, t.second);
    at = offset.copyTo(at);
    at = middle.copyTo(at);
    at = writeHeight(at, metres, f_.request);
    out.advance(tail_.copyTo(at));
  }

 private:
  void newDay(const CivilDate& date) {
    dayDate_ = date;
    day_.assign("{\"time\": \"" + clock_.dateText() + "T");
  }

  const Forecast& f_;
  TableClock clock_;
  const RowText tail_;
  RowOffset offset_{"", ""};
  CivilDate dayDate_;  // of day_; none at first
  RowText day_;
};

constexpr double KilometreTenths = 10;

}  // namespace

std::string portsJson(const std::vector<ListedPort>& ports) {
  return collected([&](OutputBuffer& out) {
    out.put("{\n \"schema\": \"korvanel-ports\",\n \"version\": " + std::to_string(SchemaVersion));
    std::string item;
    writeArray(out, "ports", ports, [&](const ListedPort& p, const RowText& separator) {
      item.clear();
      appendPort(item, *p.port);
      if (p.distanceKm) {
        item.pop_back();  // the port's closing brace, to add the distance inside it
        appendKey(item, "distance_km");
        appendNumber(item, std::round(*p.distanceKm * KilometreTenths) / KilometreTenths);
        item += "}";
      }
      out.advance(separator.copyTo(out.room(separator.room())));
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
  TableClock sunClock(f);
  writeArray(out, "almanac", f.days, [&](const DayInfo& d, const RowText& separator) {
    day.clear();
    appendDay(day, d, sunClock);
    out.advance(separator.copyTo(out.room(separator.room())));
    out.put(day);
  });
  JsonItems items(f);
  if (r.wantHeights) {
    const RowText middle("\", \"height\": ");
    writeArray(out, "samples", f.heights, [&](const HeightSample& s, const RowText& separator) {
      items.write(out, separator, s.time, middle, s.height);
    });
  } else {
    const RowText high("\", \"type\": \"high\", \"height\": "), low("\", \"type\": \"low\", \"height\": ");
    writeArray(out, "events", f.events, [&](const TideEvent& e, const RowText& separator) {
      items.write(out, separator, e.time, e.high ? high : low, e.height);
    });
  }
  out.put("\n}\n");
}

std::string jsonFormat(const Forecast& f) {
  return collected([&](OutputBuffer& out) { writeJson(f, out); });
}

}  // namespace forecast
