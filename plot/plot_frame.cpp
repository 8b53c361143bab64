// Layout, heading, height grid, time axis and legend of the tide plot.  Type sizes follow the
// picture's size so that a phone-sized PNG and an A4 page both read well.
#include "plot/plot_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plot/plot_colours.h"
#include "engine/calendar.h"
#include "forecast/time_format.h"
#include "plot/plot_text.h"

namespace plot {

namespace {

// The instant the chosen clock shows `hour`:00 on the day that starts at `midnight`.  On a day
// the clock changes, the hours after the change are as many more or fewer as the change, so
// that the axis still reads 06:00, 12:00, 18:00 and not 07:00, 13:00, 19:00.
forecast::UtcSeconds hourOfDay(forecast::UtcSeconds midnight, int hour, const forecast::Forecast& f) {
  const int offsetAtMidnight = forecast::clockTime(midnight, f.port, f.request.clock).offsetMinutes;
  const forecast::UtcSeconds sameLength = midnight + hour * 3600;
  const int offsetThen = forecast::clockTime(sameLength, f.port, f.request.clock).offsetMinutes;
  return sameLength - static_cast<forecast::UtcSeconds>(offsetThen - offsetAtMidnight) * 60;
}

constexpr double LineSpacing = 1.3;  // of the type size
constexpr double TitleScale = 1.25;

double padding(const PlotFrame& frame) { return frame.font * 0.8; }

// 1, 2 or 5 times a power of ten, at least `rough`.
double niceStep(double rough) {
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= rough) return m * power;
  return 10 * power;
}

std::string gridValueText(double v, double step) {
  const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(v) < step / 1000 ? 0.0 : v);
  return text;
}

void drawMidnightLine(cairo_t* cr, const PlotFrame& frame, double x, bool monthStart) {
  setColour(cr, colours::Midnight);
  cairo_set_line_width(cr, monthStart ? 1.6 : 0.8);
  cairo_move_to(cr, x, frame.top);
  cairo_line_to(cr, x, frame.bottom);
  cairo_stroke(cr);
}

}  // namespace

void setFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

std::vector<std::string> wrapPieces(cairo_t* cr, const std::vector<std::string>& pieces, double width) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& piece : pieces) {
    if (piece.empty()) continue;
    const std::string joined = line.empty() ? piece : line + "  \u00b7  " + piece;
    if (!line.empty() && textWidth(cr, joined) > width) {
      lines.push_back(line);
      line = piece;
    } else {
      line = joined;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

double textWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

void showTextAt(cairo_t* cr, double x, double y, const std::string& text, double alignX) {
  cairo_move_to(cr, x - alignX * textWidth(cr, text), y);
  cairo_show_text(cr, text.c_str());
}

PlotFrame makePlotFrame(cairo_t* cr, const forecast::Forecast& f, const PlotOptions& options, double labelRoom) {
  PlotFrame frame;
  frame.width = options.size.width;
  frame.height = options.size.height;
  frame.font = std::clamp(std::min(frame.width / 60, frame.height / 32), 8.0, 22.0);
  frame.smallFont = frame.font * 0.82;
  const double pad = padding(frame);

  const forecast::PortInfo& port = f.port;
  setFont(cr, frame.font, false);
  frame.headingLines = wrapPieces(cr,
                                  {forecast::positionText(port.latitude, port.longitude),
                                   std::string("heights in ") + forecast::unitSymbol(f.request.units) + " above " + datumText(port),
                                   "times: " + forecast::clockDescription(f), std::string("method: ") + forecast::methodName(f.request.method),
                                   port.source.empty() ? "" : "data: " + port.source, "NOT FOR NAVIGATION"},
                                  frame.width - 2 * pad);

  // The title: the port, then the period, on one line where they fit.
  setFont(cr, frame.font * TitleScale, true);
  std::string name = port.name + " (" + port.number + ")";
  if (!port.country.empty()) name += ", " + port.country;
  const forecast::CivilDate first = f.days.front().date, last = f.days.back().date;
  const std::string period = first == last ? dayText(first, true) : dayText(first, true) + " to " + dayText(last, true);
  frame.titleLines = wrapPieces(cr, {name, period}, frame.width - 2 * pad);

  frame.top = pad + static_cast<double>(frame.titleLines.size()) * frame.font * TitleScale * LineSpacing +
              static_cast<double>(frame.headingLines.size()) * frame.font * LineSpacing + frame.font * 1.6;
  frame.bottom = frame.height - pad - 3 * frame.font * LineSpacing - frame.font * 0.4;
  frame.left = pad + textWidth(cr, "-00.00") + frame.font * 0.6;
  frame.right = frame.width - pad - frame.font;

  frame.start = forecast::startOfDay(f.days.front().date, port, f.request.clock);
  frame.end = forecast::startOfDay(forecast::addDays(f.days.back().date, 1), port, f.request.clock);

  // The range holds the chart datum, the curve, every event and the draught.
  double lo = 0, hi = 0;
  for (const forecast::HeightSample& s : f.heights) lo = std::min(lo, s.height), hi = std::max(hi, s.height);
  for (const forecast::TideEvent& e : f.events) lo = std::min(lo, e.height), hi = std::max(hi, e.height);
  lo = plotHeight(lo, f.request);
  hi = plotHeight(hi, f.request);
  if (options.draught) lo = std::min(lo, *options.draught), hi = std::max(hi, *options.draught);
  if (hi - lo < 0.1) hi = lo + 0.1;
  const double room = std::min(labelRoom, (frame.bottom - frame.top) * 0.3);
  const double unitsPerPixel = (hi - lo) / (frame.bottom - frame.top - 2 * room);
  frame.lowest = lo - room * unitsPerPixel;
  frame.highest = hi + room * unitsPerPixel;
  return frame;
}

void drawHeading(cairo_t* cr, const PlotFrame& frame) {
  const double pad = padding(frame);
  setColour(cr, colours::Ink);
  const double titleSize = frame.font * TitleScale;
  double y = pad + titleSize - titleSize * LineSpacing;  // the first line's baseline one size down
  setFont(cr, titleSize, true);
  for (const std::string& line : frame.titleLines) {
    y += titleSize * LineSpacing;
    showTextAt(cr, pad, y, line, 0);
  }
  setFont(cr, frame.font, false);
  for (const std::string& line : frame.headingLines) {
    y += frame.font * LineSpacing;
    showTextAt(cr, pad, y, line, 0);
  }
}

void drawHeightGrid(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f) {
  const double step = niceStep((frame.highest - frame.lowest) / std::max(1.0, (frame.bottom - frame.top) / (2.2 * frame.font)));
  setFont(cr, frame.smallFont, false);
  for (double v = std::ceil(frame.lowest / step) * step; v <= frame.highest; v += step) {
    const double y = frame.yOf(v);
    setColour(cr, colours::Grid);
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, frame.left, y);
    cairo_line_to(cr, frame.right, y);
    cairo_stroke(cr);
    setColour(cr, colours::Ink);
    showTextAt(cr, frame.left - frame.font * 0.4, y + frame.smallFont * 0.35, gridValueText(v, step), 1);
  }
  setFont(cr, frame.font, false);
  showTextAt(cr, frame.left, frame.top - frame.font * 0.5,
             std::string("height (") + forecast::unitSymbol(f.request.units) + ") above " + datumText(f.port), 0);
}

void drawTimeAxis(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f) {
  const double hourWidth = (frame.right - frame.left) / (static_cast<double>(frame.end - frame.start) / 3600);
  const double dayWidth = 24 * hourWidth;
  setFont(cr, frame.smallFont, false);
  const double hourLabelRoom = textWidth(cr, "00:00") * 1.5;
  int hourStep = 0;
  for (int step : {1, 2, 3, 6, 12})
    if (step * hourWidth >= hourLabelRoom) {
      hourStep = step;
      break;
    }
  setFont(cr, frame.font, false);
  const bool fullDates = dayWidth >= textWidth(cr, "Wed 30 Sep") + frame.font;
  const bool dayNumbers = !fullDates && dayWidth >= textWidth(cr, "30") + frame.font * 0.4;
  // Hours on the first row under the plot when they fit, dates below them; month names
  // below the day numbers when only numbers fit.
  const double hourRow = frame.bottom + frame.font * LineSpacing;
  const double dateRow = hourStep != 0 ? hourRow + frame.font * LineSpacing : hourRow;

  for (const forecast::DayInfo& day : f.days) {
    const forecast::UtcSeconds midnight = forecast::startOfDay(day.date, f.port, f.request.clock);
    const double x = frame.xOf(midnight);
    if (dayWidth >= 3 || day.date.day == 1) drawMidnightLine(cr, frame, x, day.date.day == 1);
    setColour(cr, colours::Ink);
    if (hourStep != 0) {
      setFont(cr, frame.smallFont, false);
      for (int h = hourStep; h < 24; h += hourStep) {
        const forecast::UtcSeconds t = hourOfDay(midnight, h, f);
        const double xt = frame.xOf(t);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, xt, frame.bottom);
        cairo_line_to(cr, xt, frame.bottom + frame.font * 0.3);
        cairo_stroke(cr);
        showTextAt(cr, xt, hourRow, forecast::hourMinute(forecast::clockTime(t, f.port, f.request.clock)), 0.5);
      }
    }
    setFont(cr, frame.font, day.date.day == 1);
    const double centre = x + dayWidth / 2;
    if (fullDates)
      showTextAt(cr, centre, dateRow, dayText(day.date, false), 0.5);
    else if (dayNumbers)
      showTextAt(cr, centre, dateRow, std::to_string(day.date.day), 0.5);
    if (!fullDates && (day.date.day == 1 || &day == &f.days.front())) {
      // "April 2026" where the month has room, "Apr" where it has less, nothing in a sliver.
      const double room = std::min((engine::daysInMonth(day.date.year, day.date.month) - day.date.day + 1) * dayWidth,
                                   frame.width - x) - frame.font * 0.5;
      std::string month = monthText(day.date.year, day.date.month);
      if (textWidth(cr, month) > room) month = month.substr(0, 3);
      const double monthRow = dayNumbers ? dateRow + frame.font * LineSpacing : dateRow;
      if (textWidth(cr, month) <= room) showTextAt(cr, x, monthRow, month, 0);
    }
  }
}

void drawLegend(cairo_t* cr, const PlotFrame& frame, SunLegend sun, bool withDraught) {
  struct Item {
    Colour colour;
    const char* text;
    bool hatched = false;
  };
  std::vector<Item> items;
  if (sun == SunLegend::Shaded)
    items = {{colours::Night, "night"}, {colours::Twilight, "twilight"}, {colours::Day, "daylight"}};
  else if (sun == SunLegend::NoSunTimes)
    items = {{colours::Day, "no sun times for this port and period"}};
  if (withDraught) items.push_back({colours::DraughtHatch, "below draught", true});
  setFont(cr, frame.smallFont, false);
  const double y = frame.height - padding(frame);
  const double box = frame.smallFont;
  double x = frame.left;
  for (const Item& item : items) {
    const double w = box * 1.4 + textWidth(cr, item.text) + frame.font;
    if (x + w > frame.width) break;
    cairo_rectangle(cr, x, y - box * 0.85, box, box * 0.85);
    if (item.hatched) {
      cairo_save(cr);
      cairo_clip_preserve(cr);
      setColour(cr, item.colour);
      cairo_set_line_width(cr, 0.9);
      for (double d = -box; d < box; d += box / 3) {
        cairo_move_to(cr, x + d, y);
        cairo_line_to(cr, x + d + box, y - box);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
    } else {
      setColour(cr, item.colour);
      cairo_fill_preserve(cr);
    }
    setColour(cr, colours::Ink);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    showTextAt(cr, x + box * 1.4, y, item.text, 0);
    x += w;
  }
  const std::string marks = "\u25cf high water   \u25cb low water";
  if (x + textWidth(cr, marks) <= frame.width) showTextAt(cr, x, y, marks, 0);
}

}  // namespace plot
