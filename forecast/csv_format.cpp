// The CSV format (RFC 4180): a header row, one event or sample per row, CRLF line ends, no
// padding.  Every row carries the port and the method so that files can be joined.
#include <algorithm>

#include "forecast/output_format.h"
#include "forecast/time_format.h"
#include "text/csv_field.h"

namespace forecast {

namespace {

constexpr const char* LineEnd = "\r\n";

char* put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// One row, written straight into the output: port,date,time,utc_offset, then the fields of
// `rest`, then the row's tail (unit, method, line end).
template <typename Rest>
void writeRow(OutputBuffer& out, std::size_t fixedBytes, TableClock& clock, UtcSeconds time, std::string_view port,
              std::string_view tail, Rest rest) {
  constexpr std::size_t TimeFieldsBytes = MaxIsoDateChars + 16, RestBytes = 8 + MaxHeightChars;
  char* at = out.room(fixedBytes + TimeFieldsBytes + RestBytes);
  const ClockTime& t = clock.at(time);
  at = put(at, port);
  *at++ = ',';
  at = put(at, clock.dateText());
  *at++ = ',';
  at = writeHourMinute(at, t);
  *at++ = ',';
  at = writeOffset(at, t.offsetMinutes);
  *at++ = ',';
  at = rest(at);
  out.advance(put(at, tail));
}

}  // namespace

void writeCsv(const Forecast& f, OutputBuffer& out) {
  const std::string port = text::csvField(f.port.number);
  const std::string tail = std::string(",") + unitSymbol(f.request.units) + "," + methodName(f.request.method) + LineEnd;
  const std::size_t fixedBytes = port.size() + tail.size();
  TableClock clock(f);
  if (f.request.wantHeights) {
    out.put(std::string("port,date,time,utc_offset,height,unit,method") + LineEnd);
    for (const HeightSample& s : f.heights)
      writeRow(out, fixedBytes, clock, s.time, port, tail, [&](char* at) { return writeHeight(at, s.height, f.request); });
  } else {
    out.put(std::string("port,date,time,utc_offset,tide,height,unit,method") + LineEnd);
    for (const TideEvent& e : f.events)
      writeRow(out, fixedBytes, clock, e.time, port, tail, [&](char* at) {
        at = put(at, e.high ? "high," : "low,");
        return writeHeight(at, e.height, f.request);
      });
  }
}

std::string csvFormat(const Forecast& f) {
  return collected([&](OutputBuffer& out) { writeCsv(f, out); });
}

}  // namespace forecast
