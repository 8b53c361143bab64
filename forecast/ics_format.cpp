// The calendar format (RFC 5545): one VEVENT per high and low water, DTSTART in UTC, CRLF line
// ends, content lines folded at 75 octets between whole UTF-8 characters.
#include <cctype>
#include <cstdio>

#include "forecast/output_format.h"
#include "forecast/time_format.h"

namespace forecast {

namespace {

constexpr std::size_t MaxLineOctets = 75;
constexpr const char* ShortNotice = "NOT FOR NAVIGATION: not an official tide table.";

// TEXT values escape backslash, semicolon, comma and line ends; other control characters
// cannot appear in them at all.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == ';' || c == ',') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F') continue;
    out += c;
  }
  return out;
}

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Appends one content line, folded: each further line starts with a space, which counts.
void contentLine(std::string& out, const std::string& line) {
  std::size_t start = 0, room = MaxLineOctets;
  while (line.size() - start > room) {
    std::size_t cut = start + room;
    while (cut > start && continuationByte(line[cut])) --cut;
    out.append(line, start, cut - start);
    out += "\r\n ";
    start = cut;
    room = MaxLineOctets - 1;
  }
  out.append(line, start, std::string::npos);
  out += "\r\n";
}

std::string utcStamp(UtcSeconds t) {
  const ClockTime u = clockTime(t, PortInfo{}, Clock::Utc);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", u.date.year, u.date.month, u.date.day, u.hour,
                u.minute, u.second);
  return text;
}

// The UID domain label: the source's station id when the data gives one ("9414290" ->
// "9414290", "dover-dov-gbr-bodc"), which stays with the gauge when a data update moves its port
// to another directory; otherwise the data directory ("C:\TIDEDATA" -> "c-tidedata").
std::string uidLabel(const PortInfo& port) {
  std::string label;
  for (char c : port.station.empty() ? port.directory : port.station) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) label += static_cast<char>(std::tolower(u));
    else if (!label.empty() && label.back() != '-') label += '-';
  }
  while (!label.empty() && label.back() == '-') label.pop_back();
  return label.empty() ? "data" : label;
}

std::string heightWithUnit(double metres, const Forecast& f) {
  return heightText(metres, f.request) + " " + unitSymbol(f.request.units);
}

}  // namespace

void writeIcs(const Forecast& f, UtcSeconds stamp, OutputBuffer& output) {
  const PortInfo& p = f.port;
  const std::string place = p.name + (p.country.empty() ? "" : ", " + p.country);
  const std::string datum = p.datum.empty() ? "chart datum" : p.datum;
  const std::string description = "Tides at " + p.number + " " + place + ", heights above " + datum + ", method " +
                                  methodName(f.request.method) + ". " + NotForNavigation;
  std::string out;  // the calendar's head, then each event in turn, handed on
  contentLine(out, "BEGIN:VCALENDAR");
  contentLine(out, "VERSION:2.0");
  contentLine(out, "PRODID:-//KORVANEL//Tide calendar//EN");
  contentLine(out, "CALSCALE:GREGORIAN");
  contentLine(out, "METHOD:PUBLISH");
  contentLine(out, "X-WR-CALNAME:" + escaped("Tides at " + p.name));
  contentLine(out, "X-WR-CALDESC:" + escaped(description));

  const std::string dtstamp = "DTSTAMP:" + utcStamp(stamp);
  const std::string domain = "@" + uidLabel(p) + ".korvanel";
  char geo[64];
  std::snprintf(geo, sizeof geo, "GEO:%.6f;%.6f", p.latitude, p.longitude);
  // A UID names the port, the UTC day and the event's place among that day's high (or low)
  // waters, not its minute: a later run whose times moved a little replaces the same events.
  CivilDate uidDay{};
  int highs = 0, lows = 0;
  for (const TideEvent& e : f.events) {
    const UtcSeconds t = nearestMinute(e.time);
    const ClockTime u = clockTime(t, p, Clock::Utc);
    if (!(u.date == uidDay)) {
      uidDay = u.date;
      highs = lows = 0;
    }
    const int ordinal = e.high ? ++highs : ++lows;
    char uid[96];
    std::snprintf(uid, sizeof uid, "UID:tide-%s-%04d%02d%02d-%s%d", p.number.c_str(), u.date.year, u.date.month,
                  u.date.day, e.high ? "hw" : "lw", ordinal);
    const std::string what = std::string(e.high ? "High water " : "Low water ") + heightWithUnit(e.height, f);
    const ClockTime shown = shownTime(e.time, f);
    output.put(out);
    out.clear();
    contentLine(out, "BEGIN:VEVENT");
    contentLine(out, uid + domain);
    contentLine(out, dtstamp);
    contentLine(out, "DTSTART:" + utcStamp(t));
    contentLine(out, "SUMMARY:" + escaped(what));
    contentLine(out, "DESCRIPTION:" + escaped(what + " above " + datum + " at " + p.name + ", " + hourMinute(shown) +
                                              " " + zoneName(shown.offsetMinutes) + ", method " +
                                              methodName(f.request.method) + ". " + ShortNotice));
    contentLine(out, "LOCATION:" + escaped(place));
    contentLine(out, geo);
    contentLine(out, "TRANSP:TRANSPARENT");
    contentLine(out, "END:VEVENT");
  }
  contentLine(out, "END:VCALENDAR");
  output.put(out);
}

std::string icsFormat(const Forecast& f, UtcSeconds stamp) {
  return collected([&](OutputBuffer& out) { writeIcs(f, stamp, out); });
}

}  // namespace forecast
