// The plot's pixels: night, twilight and day shading where the forecast's sun times put them,
// the draught's hatching only where the curve is below it, greys that a black-and-white
// printer keeps apart.
#include "plot/tide_plot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "forecast_fixture.h"
#include "plot/plot_colours.h"
#include "plot/plot_frame.h"

namespace {

using testing_support::makeTestForecast;

struct Rgb {
  int red, green, blue;
};

class DrawnPlot {
 public:
  DrawnPlot(const forecast::Forecast& f, const plot::PlotOptions& options)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.size.width, options.size.height)),
        cr_(cairo_create(surface_)) {
    plot::drawTidePlot(cr_, f, options);
    cairo_surface_flush(surface_);
    // The time scale does not depend on the room kept for labels.
    frame_ = plot::makePlotFrame(cr_, f, options, 0);
  }
  ~DrawnPlot() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  DrawnPlot(const DrawnPlot&) = delete;
  DrawnPlot& operator=(const DrawnPlot&) = delete;

  const plot::PlotFrame& frame() const { return frame_; }
  Rgb pixel(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t p;
    std::memcpy(&p, row + 4 * x, 4);
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  }
  // The share of the plot's height, at time t, whose pixels pass the test.
  template <typename Test>
  double shareOfColumn(forecast::UtcSeconds t, Test test, double fromY, double toY) const {
    const int x = static_cast<int>(frame_.xOf(t));
    int hits = 0, all = 0;
    for (int y = static_cast<int>(fromY) + 2; y < static_cast<int>(toY) - 1; ++y, ++all) hits += test(pixel(x, y));
    return static_cast<double>(hits) / all;
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
  plot::PlotFrame frame_;
};

bool near(Rgb p, plot::Colour c) {
  const auto close = [](int level, double share) { return std::abs(level - share * 255) <= 2; };
  return close(p.red, c.red) && close(p.green, c.green) && close(p.blue, c.blue);
}

TEST(TidePlotPixels, ShadingFollowsTheSunTimes) {
  // Twilight 05:20 to 20:10, daylight 06:00 to 19:30, zone time.
  const forecast::Forecast f = makeTestForecast({2026, 4, 15}, 1);
  const DrawnPlot plot(f, {{1200, 675}, std::nullopt, std::nullopt});
  const forecast::UtcSeconds midnight = f.heights.front().time;
  const struct {
    int minutes;
    plot::Colour shade;
  } cases[] = {{40, plot::colours::Night},       {5 * 60 + 40, plot::colours::Twilight}, {12 * 60, plot::colours::Day},
               {19 * 60 + 50, plot::colours::Twilight}, {23 * 60, plot::colours::Night}};
  const plot::PlotFrame& frame = plot.frame();
  for (const auto& c : cases) {
    const double share = plot.shareOfColumn(
        midnight + c.minutes * 60, [&](Rgb p) { return near(p, c.shade); }, frame.top, frame.bottom);
    EXPECT_GT(share, 0.8) << c.minutes << " minutes";
  }
}

TEST(TidePlotPixels, WhiteNightsAreTwilightAllNight) {
  // The Sun sets but never sinks 12 degrees down: no twilight times.
  forecast::Forecast f = makeTestForecast({2026, 4, 15}, 1);
  f.days[0].twilightStart = f.days[0].twilightEnd = std::nullopt;
  const DrawnPlot plot(f, {{1200, 675}, std::nullopt, std::nullopt});
  const plot::PlotFrame& frame = plot.frame();
  const forecast::UtcSeconds midnight = f.heights.front().time;
  for (const auto& [minutes, shade] : {std::pair{40, plot::colours::Twilight}, std::pair{12 * 60, plot::colours::Day},
                                       std::pair{23 * 60, plot::colours::Twilight}}) {
    const double share = plot.shareOfColumn(
        midnight + minutes * 60, [&](Rgb p) { return near(p, shade); }, frame.top, frame.bottom);
    EXPECT_GT(share, 0.8) << minutes << " minutes";
  }
}

TEST(TidePlotPixels, DaysWithoutSunTimesShowThePolarNightOrElseAreLeftUnshaded) {
  const struct {
    std::optional<bool> sunUpAllDay;
    plot::Colour shade;
  } cases[] = {{std::nullopt, plot::colours::Day}, {false, plot::colours::Night}, {true, plot::colours::Day}};
  for (const auto& c : cases) {
    forecast::Forecast f = makeTestForecast({2026, 12, 21}, 1);
    f.days[0].sunrise = f.days[0].sunset = f.days[0].twilightStart = f.days[0].twilightEnd = std::nullopt;
    f.days[0].sunUpAllDay = c.sunUpAllDay;
    const DrawnPlot plot(f, {{1200, 675}, std::nullopt, std::nullopt});
    const plot::PlotFrame& frame = plot.frame();
    for (int hour : {0, 12, 23}) {
      const double share = plot.shareOfColumn(
          f.heights.front().time + hour * 3600 + 1800, [&](Rgb p) { return near(p, c.shade); }, frame.top,
          frame.bottom);
      EXPECT_GT(share, 0.8) << hour << " up all day " << c.sunUpAllDay.value_or(-1);
    }
  }
}

TEST(TidePlotPixels, DraughtHatchedOnlyWhereTheCurveIsBelowIt) {
  // Low waters of 0.5 m at 08:12 and 20:37, high waters of 4.5 m at 02:00 and 14:25.
  const forecast::Forecast f = makeTestForecast({2026, 4, 15}, 1);
  const DrawnPlot plot(f, {{1200, 675}, 1.5, std::nullopt});
  const forecast::UtcSeconds midnight = f.heights.front().time;
  const auto hatched = [](Rgb p) { return p.red > p.green + 30; };
  const plot::PlotFrame& frame = plot.frame();
  // Every column crosses the draught line itself, a pixel or two of the plot's height.
  EXPECT_GT(plot.shareOfColumn(midnight + (8 * 60 + 40) * 60, hatched, frame.top, frame.bottom), 0.03);
  EXPECT_LT(plot.shareOfColumn(midnight + (14 * 60 + 50) * 60, hatched, frame.top, frame.bottom), 0.01);
  EXPECT_LT(plot.shareOfColumn(midnight + (11 * 60 + 30) * 60, hatched, frame.top, frame.bottom), 0.01);
}

TEST(TidePlotPixels, ShadesAndCurveApartInGrey) {
  const auto luminance = [](plot::Colour c) { return 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue; };
  const plot::Colour ordered[] = {plot::colours::Curve, plot::colours::Night, plot::colours::Twilight,
                                  plot::colours::Day};
  for (std::size_t i = 1; i < std::size(ordered); ++i)
    EXPECT_GT(luminance(ordered[i]) - luminance(ordered[i - 1]), 0.1) << i;
}

}  // namespace
