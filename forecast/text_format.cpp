// The text format: a heading, then aligned columns a person reads.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// One row of a table, put together in place and appended at once: a century of heights is
// millions of rows, and appending field by field costs several times the formatting.
class Row {
 public:
  void put(std::string_view text) { end_ = std::copy(text.begin(), text.end(), end_); }
  void put(char c) { *end_++ = c; }
  void putTwoDigits(int value) {
    put(static_cast<char>('0' + value / 10 % 10));
    put(static_cast<char>('0' + value % 10));
  }

  // "2026-01-01  Thu  03:12" and, on the civil clock whose offset changes, " -07:00".
  void putTimeColumns(TableClock& clock, UtcSeconds time, const Forecast& f) {
    const ClockTime& t = clock.at(time);
    put(std::string_view(clock.dateText()).substr(0, MaxDateChars));
    put("  ");
    put(clock.weekday());
    put("  ");
    putTwoDigits(t.hour);
    put(':');
    putTwoDigits(t.minute);
    if (f.request.clock == Clock::Local) {
      put(' ');
      put(t.offsetMinutes < 0 ? '-' : '+');
      const int magnitude = std::abs(t.offsetMinutes);
      putTwoDigits(magnitude / 60);
      put(':');
      putTwoDigits(magnitude % 60);
    }
  }

  // The height right-aligned in eight places, then its unit.
  void putHeightColumn(double metres, const Forecast& f) {
    constexpr std::ptrdiff_t HeightWidth = 8;
    char height[MaxHeightChars];
    const char* end = writeHeight(height, metres, f.request);
    for (std::ptrdiff_t pad = HeightWidth - (end - height); pad > 0; --pad) put(' ');
    put(std::string_view(height, static_cast<std::size_t>(end - height)));
    put(' ');
    put(unitSymbol(f.request.units));
  }

  void appendTo(std::string& out) const { out.append(text_, static_cast<std::size_t>(end_ - text_)); }

 private:
  static constexpr std::size_t MaxDateChars = 17;  // a sign and ten digits of year
  // The date, weekday, time and offset (37), the tide's kind (6), the height and its unit.
  char text_[48 + MaxHeightChars + 16];
  char* end_ = text_;
};

std::string timeHeading(const Forecast& f) {
  return f.request.clock == Clock::Local ? "Date        Day  Time  Offset" : "Date        Day  Time ";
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
    Row row;
    row.putTimeColumns(clock, e.time, f);
    row.put(e.high ? "  HW  " : "  LW  ");
    row.putHeightColumn(e.height, f);
    row.put('\n');
    row.appendTo(text);
  }
  for (; d < f.days.size(); ++d) text += almanacLine(f.days[d], f);
}

void appendHeightTable(std::string& text, const Forecast& f) {
  constexpr std::size_t RowBytes = 40;
  text += timeHeading(f) + "    Height\n";
  text.reserve(text.size() + f.heights.size() * RowBytes);
  TableClock clock(f);
  for (const HeightSample& s : f.heights) {
    Row row;
    row.putTimeColumns(clock, s.time, f);
    row.put("  ");
    row.putHeightColumn(s.height, f);
    row.put('\n');
    row.appendTo(text);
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
