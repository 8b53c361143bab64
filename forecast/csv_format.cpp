// The CSV format (RFC 4180): a header row, one event or sample per row, CRLF line ends, no
// padding.  Every row carries the port and the method so that files can be joined.
#include "forecast/output_format.h"
#include "forecast/time_format.h"

namespace forecast {

namespace {

constexpr const char* LineEnd = "\r\n";

// A field is quoted only when it must be: it holds a comma, a quote or a line end.
std::string field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// port,date,time,utc_offset
std::string timeFields(UtcSeconds time, const Forecast& f, const std::string& port) {
  const ClockTime t = shownTime(time, f);
  return port + "," + isoDate(t.date) + "," + hourMinute(t) + "," + offsetText(t.offsetMinutes) + ",";
}

}  // namespace

std::string csvFormat(const Forecast& f) {
  const std::string port = field(f.port.number);
  const std::string tail = std::string(",") + unitSymbol(f.request.units) + "," + methodName(f.request.method) + LineEnd;
  std::string text;
  if (f.request.wantHeights) {
    text = std::string("port,date,time,utc_offset,height,unit,method") + LineEnd;
    text.reserve(f.heights.size() * 48);
    for (const HeightSample& s : f.heights) text += timeFields(s.time, f, port) + heightText(s.height, f.request) + tail;
  } else {
    text = std::string("port,date,time,utc_offset,tide,height,unit,method") + LineEnd;
    for (const TideEvent& e : f.events)
      text += timeFields(e.time, f, port) + (e.high ? "high," : "low,") + heightText(e.height, f.request) + tail;
  }
  return text;
}

}  // namespace forecast
