// The text format: a heading, then aligned columns a person reads.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "forecast/output_format.h"
#include "forecast/time_format.h"

namespace forecast {

namespace {

// The almanac of a day starts under the time column.
constexpr std::size_t AlmanacIndent = 17;

std::string heading(const Forecast& f) {
  const PortInfo& p = f.port;
  const Request& r = f.request;
  std::string text = std::string(r.wantHeights ? "Heights" : "Tides") + " at " + p.number + " " + p.name;
  if (!p.country.empty()) text += ", " + p.country;
  text += "\nPosition " + positionText(p.latitude, p.longitude) + ", datum " + (p.datum.empty() ? "unknown" : p.datum) +
          ", zone " + zoneName(p.zoneMinutesEast);
  if (!p.source.empty()) {
    text += ", source " + p.source;
    if (!p.station.empty()) text += " " + p.station;
    if (!p.licence.empty()) text += " (" + p.licence + ")";
  }
  text += "\n" + isoDate(r.from) + " to " + isoDate(addDays(r.from, r.days - 1)) + " (" + std::to_string(r.days) +
          (r.days == 1 ? " day" : " days") + ")";
  if (r.wantHeights) text += ", every " + std::to_string(r.stepMinutes) + " minutes";
  text += ", times " + clockDescription(f) + ", heights in " + (r.units == Units::Feet ? "feet" : "metres") +
          ", method " + methodName(r.method) + "\n" + NotForNavigation + "\n\n";
  return text;
}

// "2026-01-01  Thu  03:12" and, on the civil clock whose offset changes, " -07:00".  Put
// together in place and appended at once: a century of heights is millions of rows.
void appendTimeColumns(std::string& out, TableClock& clock, UtcSeconds time, const Forecast& f) {
  const ClockTime& t = clock.at(time);
  const std::string_view date = clock.dateText(), weekday = clock.weekday();
  char columns[64];  // a date of at most 17 characters (a sign and ten digits of year) and 12 more
  char* p = columns;
  auto put = [&](std::string_view text) { p = std::copy(text.begin(), text.end(), p); };
  auto putTwoDigits = [&](int value) {
    *p++ = static_cast<char>('0' + value / 10 % 10);
    *p++ = static_cast<char>('0' + value % 10);
  };
  put(date.substr(0, 17));
  put("  ");
  put(weekday);
  put("  ");
  putTwoDigits(t.hour);
  *p++ = ':';
  putTwoDigits(t.minute);
  out.append(columns, p);
  if (f.request.clock == Clock::Local) {
    out += ' ';
    appendOffset(out, t.offsetMinutes);
  }
}

std::string timeHeading(const Forecast& f) {
  return f.request.clock == Clock::Local ? "Date        Day  Time  Offset" : "Date        Day  Time ";
}

// The height right-aligned in eight places, then its unit.
void appendHeightColumn(std::string& out, double metres, const Forecast& f) {
  constexpr std::size_t HeightWidth = 8;
  std::string height;  // a few characters: held in the string itself, nothing allocated
  appendHeight(height, metres, f.request);
  if (height.size() < HeightWidth) out.append(HeightWidth - height.size(), ' ');
  out += height;
  out += ' ';
  out += unitSymbol(f.request.units);
}

std::string almanacLine(const DayInfo& day, const Forecast& f) {
  auto at = [&](const std::optional<UtcSeconds>& t) { return t ? hourMinute(shownTime(*t, f)) : std::string("--:--"); };
  char moon[32];
  std::snprintf(moon, sizeof moon, "%.1f", day.moonAgeDays);
  std::string text = std::string(AlmanacIndent, ' ') + "sunrise " + at(day.sunrise) + "  sunset " +
                     at(day.sunset) + "  moon " + moon + " days";
  std::string springs = day.springs;
  while (!springs.empty() && springs.front() == ' ') springs.erase(springs.begin());
  while (!springs.empty() && springs.back() == ' ') springs.pop_back();
  if (!springs.empty()) text += "  " + springs;
  return text + "\n";
}

// The tables are appended to the heading, not joined to it afterwards: a century of heights
// would be copied whole once more.
void appendTideTable(std::string& text, const Forecast& f) {
  text += timeHeading(f) + "  Tide  Height\n";
  std::size_t d = 0;
  TableClock clock(f);
  for (const TideEvent& e : f.events) {
    const CivilDate date = clock.at(e.time).date;
    for (; d < f.days.size() && before(f.days[d].date, date); ++d) text += almanacLine(f.days[d], f);
    appendTimeColumns(text, clock, e.time, f);
    text += e.high ? "  HW  " : "  LW  ";
    appendHeightColumn(text, e.height, f);
    text += '\n';
  }
  for (; d < f.days.size(); ++d) text += almanacLine(f.days[d], f);
}

void appendHeightTable(std::string& text, const Forecast& f) {
  constexpr std::size_t RowBytes = 40;
  text += timeHeading(f) + "    Height\n";
  text.reserve(text.size() + f.heights.size() * RowBytes);
  TableClock clock(f);
  for (const HeightSample& s : f.heights) {
    appendTimeColumns(text, clock, s.time, f);
    text += "  ";
    appendHeightColumn(text, s.height, f);
    text += '\n';
  }
}

}  // namespace

std::string textFormat(const Forecast& f) {
  std::string text = heading(f);
  if (f.request.wantHeights)
    appendHeightTable(text, f);
  else
    appendTideTable(text, f);
  return text;
}

}  // namespace forecast
