// The CSV format (RFC 4180): a header row, one event or sample per row, CRLF line ends, no
// padding.  Every row carries the port and the method so that files can be joined.
#include "forecast/output_format.h"
#include "forecast/time_format.h"
#include "text/csv_field.h"

namespace forecast {

namespace {

constexpr const char* LineEnd = "\r\n";

// port,date,time,utc_offset,
void appendTimeFields(std::string& out, TableClock& clock, UtcSeconds time, const std::string& port) {
  const ClockTime& t = clock.at(time);
  out += port;
  out += ',';
  out += clock.dateText();
  out += ',';
  appendHourMinute(out, t);
  out += ',';
  appendOffset(out, t.offsetMinutes);
  out += ',';
}

}  // namespace

std::string csvFormat(const Forecast& f) {
  constexpr std::size_t RowBytes = 48;
  const std::string port = text::csvField(f.port.number);
  const std::string tail = std::string(",") + unitSymbol(f.request.units) + "," + methodName(f.request.method) + LineEnd;
  std::string text;
  TableClock clock(f);
  if (f.request.wantHeights) {
    text = std::string("port,date,time,utc_offset,height,unit,method") + LineEnd;
    text.reserve(f.heights.size() * RowBytes);
    for (const HeightSample& s : f.heights) {
      appendTimeFields(text, clock, s.time, port);
      appendHeight(text, s.height, f.request);
      text += tail;
    }
  } else {
    text = std::string("port,date,time,utc_offset,tide,height,unit,method") + LineEnd;
    text.reserve(f.events.size() * RowBytes);
    for (const TideEvent& e : f.events) {
      appendTimeFields(text, clock, e.time, port);
      text += e.high ? "high," : "low,";
      appendHeight(text, e.height, f.request);
      text += tail;
    }
  }
  return text;
}

}  // namespace forecast
