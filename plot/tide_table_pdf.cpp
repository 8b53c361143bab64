// The printed tide table.  Each page is one calendar month of the request's clock: a heading
// with the port and where its numbers come from, then the month's days down four columns.
#include "plot/tide_table_pdf.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "plot/cairo_output.h"
#include "plot/plot_colours.h"
#include "plot/plot_frame.h"
#include "forecast/time_format.h"
#include "plot/plot_text.h"

namespace plot {

namespace {

constexpr double PointsPerMillimetre = 72 / 25.4;
constexpr double Margin = 12 * PointsPerMillimetre;
constexpr int Columns = 4;
constexpr int LeastEventLines = 4;
constexpr double TitleSize = 15;  // points

struct PageSize {
  double width, height;
};

PageSize pageSize(Paper paper) {
  if (paper == Paper::Letter) return {8.5 * 72, 11 * 72};
  return {210 * PointsPerMillimetre, 297 * PointsPerMillimetre};
}

// One day of the table with its events, in the order of the forecast.
struct TableDay {
  const forecast::DayInfo* info = nullptr;
  struct Event {
    const forecast::TideEvent* event;
    bool atEndOfDay;  // 24:00
  };
  std::vector<Event> events;
};

struct Month {
  int year = 0, month = 0;
  std::vector<TableDay> days;
};

std::vector<Month> monthsOf(const forecast::Forecast& f) {
  std::vector<Month> months;
  for (const forecast::DayInfo& day : f.days) {
    if (months.empty() || months.back().year != day.date.year || months.back().month != day.date.month)
      months.push_back({day.date.year, day.date.month, {}});
    months.back().days.push_back({&day, {}});
  }
  std::map<std::string, TableDay*> byDate;
  for (Month& m : months)
    for (TableDay& d : m.days) byDate[forecast::isoDate(d.info->date)] = &d;
  // An event belongs to the day its printed time falls on.  The last seconds of the period
  // round to 00:00 of the day after it: that event stays on the last day, at 24:00.
  for (const forecast::TideEvent& e : f.events) {
    const auto found = byDate.find(forecast::isoDate(forecast::shownTime(e.time, f).date));
    if (found != byDate.end()) found->second->events.push_back({&e, false});
    else if (!months.empty()) months.back().days.back().events.push_back({&e, true});
  }
  return months;
}

std::string sunText(const forecast::DayInfo& day, const forecast::Forecast& f) {
  const auto at = [&](const std::optional<forecast::UtcSeconds>& t) {
    if (!t) return std::string("--:--");
    const forecast::ClockTime shown = forecast::shownTime(*t, f);
    return forecast::hourMinute(shown) + forecast::dayShiftText(day.date, shown.date);
  };
  if (!day.sunrise && !day.sunset) return "sun: no times given";
  return "sun " + at(day.sunrise) + " \u2013 " + at(day.sunset);
}

// The age as the forecast gives it (whole days from the screens' count, 1 at new moon).
std::string moonText(const forecast::DayInfo& day) {
  char age[32];
  const bool whole = day.moonAgeDays == std::floor(day.moonAgeDays);
  std::snprintf(age, sizeof age, whole ? "moon age %.0f d" : "moon age %.1f d", day.moonAgeDays);
  return age;
}

class TablePage {
 public:
  TablePage(cairo_t* cr, const forecast::Forecast& f, PageSize page) : cr_(cr), f_(f), page_(page) {}

  void draw(const Month& month, int pageNumber, int pageCount) {
    const double bodyTop = drawHeading(month);
    drawFooter(pageNumber, pageCount);
    const double bodyBottom = page_.height - Margin - 14;
    const int rows = static_cast<int>((month.days.size() + Columns - 1) / Columns);
    std::size_t eventLines = LeastEventLines;
    for (const TableDay& d : month.days) eventLines = std::max(eventLines, d.events.size());
    const double blockHeight = (bodyBottom - bodyTop) / std::max(rows, 1);
    line_ = std::min(11.0, blockHeight / (static_cast<double>(eventLines) + 4.5));
    const double columnWidth = (page_.width - 2 * Margin) / Columns;
    for (std::size_t i = 0; i < month.days.size(); ++i) {
      const double x = Margin + static_cast<double>(i / rows) * columnWidth;
      const double y = bodyTop + static_cast<double>(i % rows) * blockHeight;
      drawDay(month.days[i], x, y, columnWidth - 8, blockHeight);
    }
  }

 private:
  double drawHeading(const Month& month) {
    const forecast::PortInfo& port = f_.port;
    double y = Margin + 14;
    setColour(cr_, colours::Ink);
    std::string title = port.name + " (" + port.number + ")";
    if (!port.country.empty()) title += ", " + port.country;
    const std::string monthName = monthText(month.year, month.month);
    // A long name is set smaller rather than run into the month.
    double size = TitleSize;
    setFont(cr_, size, true);
    const double room = page_.width - 2 * Margin - textWidth(cr_, monthName) - size;
    if (textWidth(cr_, title) > room) size *= room / textWidth(cr_, title);
    setFont(cr_, size, true);
    showTextAt(cr_, Margin, y, title, 0);
    setFont(cr_, TitleSize, true);
    showTextAt(cr_, page_.width - Margin, y, monthName, 1);
    setFont(cr_, 8.5, false);
    const std::string zone = "zone " + forecast::zoneName(port.zoneMinutesEast) +
                             (port.timezone.empty() ? "" : " (" + port.timezone + ")");
    const std::vector<std::string> lines = wrapPieces(
        cr_,
        {forecast::positionText(port.latitude, port.longitude), zone, "times: " + forecast::clockDescription(f_),
         std::string("heights in ") + forecast::unitSymbol(f_.request.units) + " above " + datumText(port),
         std::string("method: ") + forecast::methodName(f_.request.method),
         port.source.empty() ? "" : "source: " + port.source + (port.station.empty() ? "" : " " + port.station),
         port.licence.empty() ? "" : "licence: " + port.licence},
        page_.width - 2 * Margin);
    for (const std::string& line : lines) {
      y += 11;
      showTextAt(cr_, Margin, y, line, 0);
    }
    y += 6;
    cairo_set_line_width(cr_, 0.8);
    cairo_move_to(cr_, Margin, y);
    cairo_line_to(cr_, page_.width - Margin, y);
    cairo_stroke(cr_);
    return y + 6;
  }

  void drawFooter(int pageNumber, int pageCount) {
    setColour(cr_, colours::Ink);
    setFont(cr_, 8, false);
    showTextAt(cr_, page_.width / 2, page_.height - Margin,
               "page " + std::to_string(pageNumber) + " of " + std::to_string(pageCount), 0.5);
    setFont(cr_, 8, true);
    showTextAt(cr_, Margin, page_.height - Margin, "NOT FOR NAVIGATION", 0);
  }

  void drawDay(const TableDay& day, double x, double y, double width, double height) {
    const forecast::DayInfo& info = *day.info;
    const double body = line_ * 0.82;
    setColour(cr_, colours::Grid);
    cairo_set_line_width(cr_, 0.4);
    cairo_move_to(cr_, x, y);
    cairo_line_to(cr_, x + width, y);
    cairo_stroke(cr_);
    setColour(cr_, colours::Ink);

    double row = y + line_ * 1.05;
    setFont(cr_, line_ * 0.95, true);
    showTextAt(cr_, x, row, dayText(info.date, false), 0);
    setFont(cr_, body, false);
    for (const TableDay::Event& e : day.events) {
      row += line_;
      const std::string time = e.atEndOfDay ? "24:00" : forecast::hourMinute(forecast::shownTime(e.event->time, f_));
      showTextAt(cr_, x + width * 0.04, row, e.event->high ? "HW" : "LW", 0);
      showTextAt(cr_, x + width * 0.42, row, time, 1);
      showTextAt(cr_, x + width * 0.8, row, heightLabel(e.event->height, f_.request), 1);
    }
    // Sun, Moon and springs at the foot of the block.
    row = y + height - line_ * 2.25;
    setFont(cr_, body * 0.9, false);
    showTextAt(cr_, x, row, sunText(info, f_), 0);
    showTextAt(cr_, x, row + line_ * 0.95, moonText(info), 0);
    if (!info.springs.empty()) showTextAt(cr_, x, row + line_ * 1.9, info.springs, 0);
  }

  cairo_t* cr_;
  const forecast::Forecast& f_;
  PageSize page_;
  double line_ = 10;
};

}  // namespace

std::string renderTideTablePdf(const forecast::Forecast& f, Paper paper) {
  const PageSize page = pageSize(paper);
  const std::vector<Month> months = monthsOf(f);
  std::string bytes;
  {
    Surface surface(cairo_pdf_surface_create_for_stream(appendToString, &bytes, page.width, page.height));
    checkCairo(surface.get(), "PDF surface");
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, ("Tide table: " + f.port.name).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "korvanel");
    Context cr(cairo_create(surface.get()));
    TablePage drawer(cr.get(), f, page);
    for (std::size_t i = 0; i < months.size(); ++i) {
      drawer.draw(months[i], static_cast<int>(i + 1), static_cast<int>(months.size()));
      cairo_show_page(cr.get());
    }
    checkCairo(cr.get(), "PDF drawing");
    cairo_surface_finish(surface.get());
    checkCairo(surface.get(), "PDF output");
  }
  return bytes;
}

}  // namespace plot
