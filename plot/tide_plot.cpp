// The tide plot: shading from the sun times, the curve from the forecast's heights, each high
// and low water marked with its own time and height, the datum, draught and now lines.
#include "plot/tide_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "forecast/time_format.h"
#include "plot/plot_colours.h"
#include "plot/plot_frame.h"
#include "plot/plot_text.h"

namespace plot {

namespace {

using forecast::UtcSeconds;

// How event labels are set: two lines beside the mark where there is room, one line turned
// upright where events crowd, none where even that would overlap (a year on one page).
enum class LabelStyle { Level, Upright, None };

struct LabelSetting {
  LabelStyle style = LabelStyle::None;
  double size = 0;
  double room = 0;  // kept free above the highest and below the lowest water
  double mark = 0;  // radius of the marks
};

constexpr double MarkRadius = 0.28;  // of the type size
constexpr double SmallestLabel = 5;  // device units
constexpr double MinShadedDay = 4;   // device units
constexpr double WidestHeight = -10.55;  // metres: its label is as wide as any tide's

LabelSetting chooseLabels(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f) {
  const auto highs = std::count_if(f.events.begin(), f.events.end(), [](const auto& e) { return e.high; });
  const double spacing = (frame.right - frame.left) / std::max<double>(1, static_cast<double>(highs));
  LabelSetting s;
  s.size = frame.smallFont;
  s.mark = std::min(frame.font * MarkRadius, spacing * 0.22);
  setFont(cr, s.size, false);
  const double levelWidth = std::max(textWidth(cr, "00:00"), textWidth(cr, heightLabel(WidestHeight, f.request)));
  if (spacing >= levelWidth * 1.15) {
    s.style = LabelStyle::Level;
    s.room = s.size * 2.6 + s.mark;
    return s;
  }
  s.size = std::min(s.size, spacing / 1.2);
  if (s.size < SmallestLabel) return {LabelStyle::None, 0, 0};
  setFont(cr, s.size, false);
  s.style = LabelStyle::Upright;
  s.room = textWidth(cr, "00:00 " + heightLabel(WidestHeight, f.request)) + s.size;
  return s;
}

void fillBand(cairo_t* cr, const PlotFrame& frame, std::optional<UtcSeconds> from, std::optional<UtcSeconds> to,
              UtcSeconds dayStart, UtcSeconds dayEnd, Colour colour) {
  // A time missing on one side means the sun (or twilight) stays past that end of the day.
  const double x1 = frame.xOf(from.value_or(dayStart)), x2 = frame.xOf(to.value_or(dayEnd));
  if (x2 <= x1) return;
  setColour(cr, colour);
  cairo_rectangle(cr, x1, frame.top, x2 - x1, frame.bottom - frame.top);
  cairo_fill(cr);
}

// Days a few device units wide would shade as noise: long periods show no sun times.
bool shadesDays(const PlotFrame& frame, const forecast::Forecast& f) {
  return (frame.right - frame.left) / static_cast<double>(f.days.size()) >= MinShadedDay;
}

void drawShading(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f) {
  setColour(cr, colours::Night);
  cairo_rectangle(cr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
  cairo_fill(cr);
  if (!shadesDays(frame, f)) {
    fillBand(cr, frame, frame.start, frame.end, frame.start, frame.end, colours::Day);
    return;
  }
  for (const forecast::DayInfo& day : f.days) {
    const UtcSeconds start = forecast::startOfDay(day.date, f.port, f.request.clock);
    const UtcSeconds end = forecast::startOfDay(forecast::addDays(day.date, 1), f.port, f.request.clock);
    // The polar night stays night and the midnight sun is day.  A day without sun times (with
    // faithful, the screens' almanac covers latitudes to 65 degrees and the years 1900 to 2099)
    // is left unshaded, and the legend says so when no day has them.
    if (day.sunUpAllDay == true ||
        (!day.sunUpAllDay && !day.sunrise && !day.sunset && !day.twilightStart && !day.twilightEnd)) {
      fillBand(cr, frame, start, end, start, end, colours::Day);
      continue;
    }
    // Twilight without times under a Sun that rises or sets: it never sinks that far (white nights).
    if (day.twilightStart || day.twilightEnd || day.sunrise || day.sunset)
      fillBand(cr, frame, day.twilightStart, day.twilightEnd, start, end, colours::Twilight);
    if (day.sunrise || day.sunset) fillBand(cr, frame, day.sunrise, day.sunset, start, end, colours::Day);
  }
}

// A rectangle of the page that a text or a mark covers.
struct Box {
  double left, top, right, bottom;
  bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The box of a text set by showTextAt at (x, baseline) in the current font.
Box textBox(cairo_t* cr, double x, double baseline, const std::string& text, double alignX, double size) {
  const double width = textWidth(cr, text);
  const double left = x - alignX * width;
  return {left, baseline - size * 0.8, left + width, baseline + size * 0.25};
}

// The name of a level line (the chart datum, the draught), set once the events' labels stand.
struct LevelLabel {
  double y;
  Colour colour;
  std::string text;
};

void drawLevelLine(cairo_t* cr, const PlotFrame& frame, double y, Colour colour, double dash) {
  setColour(cr, colour);
  cairo_set_line_width(cr, 1.4);
  const double dashes[] = {dash, dash * 0.6};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_move_to(cr, frame.left, y);
  cairo_line_to(cr, frame.right, y);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Above its line at the left end, where high and low waters rarely stand right at midnight;
// where an event's label or mark does stand there (a low water on the datum of a port whose
// datum is its lowest waters), at the right end, else at the first place along the line that
// none covers, else at the left end after all.
void drawLevelLabel(cairo_t* cr, const PlotFrame& frame, const LevelLabel& label, std::vector<Box>& taken) {
  setFont(cr, frame.smallFont, false);
  const double baseline = label.y - frame.smallFont * 0.35;
  const double inset = frame.font * 0.3;
  const double width = textWidth(cr, label.text);
  const auto freeAt = [&](double left) {
    const Box box = textBox(cr, left, baseline, label.text, 0, frame.smallFont);
    return std::none_of(taken.begin(), taken.end(), [&](const Box& b) { return b.meets(box); });
  };
  const double first = frame.left + inset, last = frame.right - inset - width;
  double left = first;
  if (!freeAt(first)) {
    if (freeAt(last)) {
      left = last;
    } else {
      for (double x = first + width / 8; x < last; x += width / 8) {
        if (freeAt(x)) {
          left = x;
          break;
        }
      }
    }
  }
  setColour(cr, label.colour);
  showTextAt(cr, left, baseline, label.text, 0);
  taken.push_back(textBox(cr, left, baseline, label.text, 0, frame.smallFont));
}

// Hatches the plot below the draught line wherever the curve is under it.  The draught is in
// the unit shown, so it is compared with the heights as plotted.
LevelLabel drawDraught(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f, double draught) {
  const double yd = frame.yOf(draught);
  const auto& hs = f.heights;
  const auto height = [&](std::size_t k) { return plotHeight(hs[k].height, f.request); };
  cairo_save(cr);
  bool any = false;
  for (std::size_t i = 0; i < hs.size(); ++i) {
    if (height(i) >= draught) continue;
    // From the crossing before this run of low samples to the crossing after it.
    const auto crossing = [&](std::size_t a, std::size_t b) {
      const double share = (draught - height(a)) / (height(b) - height(a));
      return static_cast<double>(hs[a].time) + static_cast<double>(hs[b].time - hs[a].time) * share;
    };
    const double from = i == 0 ? static_cast<double>(hs[0].time) : crossing(i - 1, i);
    std::size_t j = i;
    while (j + 1 < hs.size() && height(j + 1) < draught) ++j;
    const double to = j + 1 < hs.size() ? crossing(j, j + 1) : static_cast<double>(hs[j].time);
    const double x1 = frame.xOf(static_cast<UtcSeconds>(from)), x2 = frame.xOf(static_cast<UtcSeconds>(to));
    cairo_rectangle(cr, x1, yd, std::max(x2 - x1, 0.5), frame.bottom - yd);
    any = true;
    i = j;
  }
  if (any) {
    cairo_clip(cr);
    setColour(cr, colours::DraughtHatch);
    cairo_set_line_width(cr, 0.9);
    const double gap = frame.font * 0.45, h = frame.bottom - frame.top;
    for (double x = frame.left - h; x < frame.right; x += gap) {
      cairo_move_to(cr, x, frame.bottom);
      cairo_line_to(cr, x + h, frame.top);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  drawLevelLine(cr, frame, yd, colours::Draught, frame.font * 0.3);
  char label[48];
  std::snprintf(label, sizeof label, "draught %.2f %s", draught, forecast::unitSymbol(f.request.units));
  return {yd, colours::Draught, label};
}

void drawCurve(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f) {
  setColour(cr, colours::Curve);
  // Thinner where the hours crowd, so that a month's curve does not fill the plot.
  const double hourWidth = (frame.right - frame.left) / (static_cast<double>(frame.end - frame.start) / 3600);
  cairo_set_line_width(cr, std::clamp(hourWidth * 0.3, 0.7, std::max(1.2, frame.font * 0.16)));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  for (const forecast::HeightSample& s : f.heights)
    cairo_line_to(cr, frame.xOf(s.time), frame.yOf(plotHeight(s.height, f.request)));
  cairo_stroke(cr);
}

// Each event's mark and label; the boxes they cover go to `taken`.
std::vector<EventLabel> drawEvents(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f,
                                   const LabelSetting& labels, std::vector<Box>& taken) {
  std::vector<EventLabel> texts;
  // The last few labels set level: a label can only reach as far as its neighbours.
  constexpr std::size_t LabelsLookedBack = 3;
  std::vector<Box> levelLabels;
  const double r = labels.mark;
  for (const forecast::TideEvent& e : f.events) {
    const double x = frame.xOf(e.time), y = frame.yOf(plotHeight(e.height, f.request));
    const forecast::ClockTime t = forecast::shownTime(e.time, f);
    const std::string time = forecast::hourMinute(t), height = heightLabel(e.height, f.request);
    texts.push_back({x, y, std::string(e.high ? "HW " : "LW ") + forecast::isoDate(t.date) + " " + time + " " + height});

    // Where labels do not fit, neither do marks; the writer still gives the texts.
    if (labels.style == LabelStyle::None) continue;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, e.high ? colours::Ink : colours::Day);
    cairo_fill_preserve(cr);
    setColour(cr, colours::Ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    taken.push_back({x - r, y - r, x + r, y + r});

    setFont(cr, labels.size, false);
    const double gap = r + labels.size * 0.3;
    if (labels.style == LabelStyle::Level) {
      // Time above height; above a high water, below a low water.  Moved along where it would
      // cover the label before it (two highs a few hours apart across a stand), and kept inside
      // the plot: a label centred on a turn near either end would spill onto the height scale.
      const double half = std::max(textWidth(cr, time), textWidth(cr, height)) / 2;
      const double first = e.high ? y - gap - labels.size * 1.15 : y + gap + labels.size * 0.85;
      const double top = first - labels.size * 0.8, bottom = first + labels.size * 1.35;
      double centre = x;
      for (const Box& b : levelLabels)
        if (b.meets({centre - half, top, centre + half, bottom})) centre = b.right + labels.size * 0.3 + half;
      centre = std::clamp(centre, frame.left + half, std::max(frame.left + half, frame.right - half));
      showTextAt(cr, centre, first, time, 0.5);
      showTextAt(cr, centre, first + labels.size * 1.1, height, 0.5);
      const Box box{centre - half, top, centre + half, bottom};
      taken.push_back(box);
      levelLabels.push_back(box);
      if (levelLabels.size() > LabelsLookedBack) levelLabels.erase(levelLabels.begin());
    } else if (labels.style == LabelStyle::Upright) {
      const std::string text = time + " " + height;
      cairo_save(cr);
      const double width = textWidth(cr, text), foot = e.high ? y - gap : y + gap + width;
      cairo_translate(cr, x + labels.size * 0.35, foot);
      cairo_rotate(cr, -M_PI / 2);
      showTextAt(cr, 0, 0, text, 0);
      cairo_restore(cr);
      taken.push_back({x + labels.size * (0.35 - 0.8), foot - width, x + labels.size * (0.35 + 0.25), foot});
    }
  }
  return texts;
}

std::optional<EventLabel> drawNowLine(cairo_t* cr, const PlotFrame& frame, const forecast::Forecast& f, UtcSeconds now) {
  if (now < frame.start || now > frame.end) return std::nullopt;
  const double x = frame.xOf(now);
  setColour(cr, colours::Now);
  cairo_set_line_width(cr, std::max(1.5, frame.font * 0.15));
  const double dashes[] = {frame.font * 0.6, frame.font * 0.3};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_move_to(cr, x, frame.top);
  cairo_line_to(cr, x, frame.bottom);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  setFont(cr, frame.smallFont, true);
  const forecast::ClockTime t = forecast::shownTime(now, f);
  const double y = frame.top + frame.smallFont * 1.2;
  showTextAt(cr, x + frame.font * 0.3, y, "now " + forecast::hourMinute(t), 0);
  return EventLabel{x, y, "now " + forecast::isoDate(t.date) + " " + forecast::hourMinute(t)};
}

}  // namespace

PlotTexts drawTidePlot(cairo_t* cr, const forecast::Forecast& f, const PlotOptions& options) {
  if (f.heights.empty() || f.days.empty()) throw std::invalid_argument("the plot needs the forecast's heights");
  const LabelSetting labels = chooseLabels(cr, makePlotFrame(cr, f, options, 0), f);
  const PlotFrame frame = makePlotFrame(cr, f, options, labels.room);

  setColour(cr, colours::Day);
  cairo_paint(cr);
  drawShading(cr, frame, f);
  drawHeightGrid(cr, frame, f);
  drawTimeAxis(cr, frame, f);
  drawLevelLine(cr, frame, frame.yOf(0), colours::Datum, frame.font * 0.5);
  std::vector<LevelLabel> levels{{frame.yOf(0), colours::Datum, datumText(f.port)}};
  if (options.draught) levels.push_back(drawDraught(cr, frame, f, *options.draught));
  drawCurve(cr, frame, f);
  std::vector<Box> taken;
  PlotTexts texts{drawEvents(cr, frame, f, labels, taken), std::nullopt};
  for (const LevelLabel& level : levels) drawLevelLabel(cr, frame, level, taken);
  if (options.now) texts.now = drawNowLine(cr, frame, f, *options.now);

  setColour(cr, colours::Ink);
  cairo_set_line_width(cr, 1.2);
  cairo_rectangle(cr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
  cairo_stroke(cr);
  drawHeading(cr, frame);
  const bool sunTimes = std::any_of(f.days.begin(), f.days.end(), [](const forecast::DayInfo& d) {
    return d.sunrise || d.sunset || d.twilightStart || d.twilightEnd || d.sunUpAllDay;
  });
  const SunLegend sun = !shadesDays(frame, f) ? SunLegend::Unshaded : sunTimes ? SunLegend::Shaded : SunLegend::NoSunTimes;
  drawLegend(cr, frame, sun, options.draught.has_value());
  return texts;
}

}  // namespace plot
