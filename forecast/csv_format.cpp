// The CSV format (RFC 4180): a header row, one event or sample per row, CRLF line ends, no
// padding.  Every row carries the port and the method so that files can be joined.
#include "forecast/output_format.h"
#include "forecast/row_text.h"
#include "forecast/time_format.h"
#include "text/csv_field.h"

namespace forecast {

namespace {

constexpr const char* LineEnd = "\r\n";

// The rows, written straight into the output: "port,date,time,utc_offset," then a middle (the
// tide's kind, or nothing), the height and the tail ",unit,method".  The port and date are put
// together once a day.
class CsvRows {
 public:
  explicit CsvRows(const Forecast& f)
      : f_(f),
        clock_(f),
        port_(text::csvField(f.port.number)),
        tail_(std::string(",") + unitSymbol(f.request.units) + "," + methodName(f.request.method) + LineEnd) {}

  void write(OutputBuffer& out, UtcSeconds time, const RowText& middle, double metres) {
    constexpr std::size_t TimeBytes = 8;
    const ClockTime& t = clock_.at(time);
    if (!(t.date == dayDate_)) newDay(t.date);
    const RowText& offset = offset_.of(t.offsetMinutes);
    char* at = out.room(day_.room() + TimeBytes + offset.room() + middle.room() + MaxHeightChars + tail_.room());
    at = day_.copyTo(at);
    at = writeHourMinute(at, t);
    at = offset.copyTo(at);
    at = middle.copyTo(at);
    at = writeHeight(at, metres, f_.request);
    out.advance(tail_.copyTo(at));
  }

 private:
  void newDay(const CivilDate& date) {
    dayDate_ = date;
    day_.assign(port_ + "," + clock_.dateText() + ",");
  }

  const Forecast& f_;
  TableClock clock_;
  const std::string port_;
  const RowText tail_;
  RowOffset offset_{",", ","};
  CivilDate dayDate_;  // of day_; none at first
  RowText day_;
};

}  // namespace

void writeCsv(const Forecast& f, OutputBuffer& out) {
  CsvRows rows(f);
  if (f.request.wantHeights) {
    const RowText none("");
    out.put(std::string("port,date,time,utc_offset,height,unit,method") + LineEnd);
    for (const HeightSample& s : f.heights) rows.write(out, s.time, none, s.height);
  } else {
    const RowText high("high,"), low("low,");
    out.put(std::string("port,date,time,utc_offset,tide,height,unit,method") + LineEnd);
    for (const TideEvent& e : f.events) rows.write(out, e.time, e.high ? high : low, e.height);
  }
}

std::string csvFormat(const Forecast& f) {
  return collected([&](OutputBuffer& out) { writeCsv(f, out); });
}

}  // namespace forecast
