// The text format: a heading, then aligned columns a person reads.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "forecast/output_format.h"
#include "forecast/row_text.h"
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

// The rows of a table, written straight into the output: a century of heights is millions of
// rows.  A row is "2026-01-01  Thu  03:12" (on the civil clock, whose offset changes, then
// " -07:00"), a middle ("  HW  " or two spaces), the height right-aligned in eight places and
// its unit.  The date and weekday are put together once a day.
class TableRows {
 public:
  explicit TableRows(const Forecast& f)
      : f_(f),
        clock_(f),
        local_(f.request.clock == Clock::Local),
        tail_(std::string(" ") + unitSymbol(f.request.units) + "\n") {}

  const ClockTime& timeAt(UtcSeconds time) { return clock_.at(time); }

  void write(OutputBuffer& out, UtcSeconds time, const RowText& middle, double metres) {
    constexpr std::size_t TimeBytes = 8;
    const ClockTime& t = clock_.at(time);
    if (!(t.date == dayDate_)) newDay(t.date);
    const RowText* offset = local_ ? &offset_.of(t.offsetMinutes) : nullptr;
    char* at = out.room(day_.room() + TimeBytes + (offset ? offset->room() : 0) + middle.room() + MaxHeightChars +
                        tail_.room());
    at = day_.copyTo(at);
    at = writeHourMinute(at, t);
    if (offset) at = offset->copyTo(at);
    at = middle.copyTo(at);
    at = writeHeightPadded<HeightWidth>(at, metres, f_.request);
    out.advance(tail_.copyTo(at));
  }

 private:
  static constexpr std::size_t HeightWidth = 8;

  void newDay(const CivilDate& date) {
    dayDate_ = date;
    day_.assign(clock_.dateText() + "  " + clock_.weekday() + "  ");
  }

  const Forecast& f_;
  TableClock clock_;
  const bool local_;
  const RowText tail_;
  RowOffset offset_{" ", ""};
  CivilDate dayDate_;  // of day_; none at first
  RowText day_;
};

std::string timeHeading(const Forecast& f) {
  return f.request.clock == Clock::Local ? "Date        Day  Time  Offset" : "Date        Day  Time ";
}

char* put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// "                 sunrise 06:25  sunset 18:03  moon 17.6 days  3 DAYS AFTER SPRINGS": the
// sun's times on their own table clock, as they follow one another through the period.  On a
// clock far from the port's (UTC for a port in the Pacific) a time can fall on the next or the
// previous date: it says so ("sunset 02:03 (+1 day)"), so that no sunset reads as before sunrise.
void writeAlmanacLine(OutputBuffer& out, const DayInfo& day, TableClock& sunClock) {
  constexpr std::size_t FixedBytes = AlmanacIndent + 64 + 2 * MaxDayShiftChars;
  char moonText[32];
  std::snprintf(moonText, sizeof moonText, "%.1f", day.moonAgeDays);
  const std::string_view moon(moonText), springs = trimmed(day.springs);
  auto time = [&](char* at, const std::optional<UtcSeconds>& t) {
    if (!t) return put(at, "--:--");
    const ClockTime& shown = sunClock.at(*t);
    at = writeHourMinute(at, shown);
    return put(at, dayShiftText(day.date, shown.date));
  };
  char* at = std::fill_n(out.room(FixedBytes + moon.size() + springs.size()), AlmanacIndent, ' ');
  at = time(put(at, "sunrise "), day.sunrise);
  at = time(put(at, "  sunset "), day.sunset);
  at = put(put(put(at, "  moon "), moon), " days");
  if (!springs.empty()) at = put(put(at, "  "), springs);
  *at++ = '\n';
  out.advance(at);
}

void writeTideTable(OutputBuffer& out, const Forecast& f) {
  const RowText high("  HW  "), low("  LW  ");
  out.put(timeHeading(f) + "  Tide  Height\n");
  std::size_t d = 0;
  TableRows rows(f);
  TableClock sunClock(f);
  for (const TideEvent& e : f.events) {
    const CivilDate date = rows.timeAt(e.time).date;
    for (; d < f.days.size() && before(f.days[d].date, date); ++d) writeAlmanacLine(out, f.days[d], sunClock);
    rows.write(out, e.time, e.high ? high : low, e.height);
  }
  for (; d < f.days.size(); ++d) writeAlmanacLine(out, f.days[d], sunClock);
}

void writeHeightTable(OutputBuffer& out, const Forecast& f) {
  const RowText gap("  ");
  out.put(timeHeading(f) + "    Height\n");
  TableRows rows(f);
  for (const HeightSample& s : f.heights) rows.write(out, s.time, gap, s.height);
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
