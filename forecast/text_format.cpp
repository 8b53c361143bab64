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

// One row of a table, written straight into the output: a century of heights is millions of
// rows, and a row put together elsewhere and copied costs as much as its formatting.
class Row {
 public:
  explicit Row(OutputBuffer& out) : out_(out), end_(out.room(MaxRowBytes)) {}
  ~Row() { out_.advance(end_); }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  void put(std::string_view text) { end_ = std::copy(text.begin(), text.end(), end_); }
  void put(char c) { *end_++ = c; }

  // "2026-01-01  Thu  03:12" and, on the civil clock whose offset changes, " -07:00".
  void putTimeColumns(TableClock& clock, UtcSeconds time, const Forecast& f) {
    const ClockTime& t = clock.at(time);
    put(clock.dateText());
    put("  ");
    put(clock.weekday());
    put("  ");
    end_ = writeHourMinute(end_, t);
    if (f.request.clock == Clock::Local) {
      put(' ');
      end_ = writeOffset(end_, t.offsetMinutes);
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

 private:
  // The date, weekday, time and offset (46 at most), the tide's kind (6), the height and its unit.
  static constexpr std::size_t MaxRowBytes = 64 + MaxHeightChars + 16;

  OutputBuffer& out_;
  char* end_;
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

void writeTideTable(OutputBuffer& out, const Forecast& f) {
  out.put(timeHeading(f) + "  Tide  Height\n");
  std::size_t d = 0;
  TableClock clock(f);
  for (const TideEvent& e : f.events) {
    const CivilDate date = clock.at(e.time).date;
    for (; d < f.days.size() && before(f.days[d].date, date); ++d) out.put(almanacLine(f.days[d], f));
    Row row(out);
    row.putTimeColumns(clock, e.time, f);
    row.put(e.high ? "  HW  " : "  LW  ");
    row.putHeightColumn(e.height, f);
    row.put('\n');
  }
  for (; d < f.days.size(); ++d) out.put(almanacLine(f.days[d], f));
}

void writeHeightTable(OutputBuffer& out, const Forecast& f) {
  out.put(timeHeading(f) + "    Height\n");
  TableClock clock(f);
  for (const HeightSample& s : f.heights) {
    Row row(out);
    row.putTimeColumns(clock, s.time, f);
    row.put("  ");
    row.putHeightColumn(s.height, f);
    row.put('\n');
  }
}

}  // namespace

void writeText(const Forecast& f, OutputBuffer& out) {
  out.put(heading(f));
  if (f.request.wantHeights)
    writeHeightTable(out, f);
  else
    writeTideTable(out, f);
}

std::string textFormat(const Forecast& f) {
  return collected([&](OutputBuffer& out) { writeText(f, out); });
}

}  // namespace forecast
