// The plot's files: every event's label readable in the SVG, the PNG of the size asked for,
// PDF and format choice by extension.
#include "plot/plot_file.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "forecast_fixture.h"
#include "poppler.h"
#include "svg_texts.h"
#include "forecast/time_format.h"
#include "plot/plot_text.h"

namespace {

using testing_support::makeTestForecast;

std::vector<std::string> svgEventTexts(const std::string& svg) { return testing_support::svgTexts(svg, "tide-events"); }

std::string expectedText(const forecast::TideEvent& e, const forecast::Forecast& f) {
  const forecast::ClockTime t = forecast::shownTime(e.time, f);
  return std::string(e.high ? "HW " : "LW ") + forecast::isoDate(t.date) + " " + forecast::hourMinute(t) + " " +
         plot::heightLabel(e.height, f.request);
}

TEST(PlotFile, SvgCarriesEveryEventAsReadableTextAtEveryLength) {
  for (int days : {1, 3, 31, 366}) {
    forecast::Forecast f = makeTestForecast({2026, 3, 28}, days);
    const std::vector<std::string> texts =
        svgEventTexts(plot::renderTidePlot(f, plot::PlotFormat::Svg, {{800, 500}, 1.2, f.events[3].time}));
    ASSERT_EQ(texts.size(), f.events.size()) << days << " days";
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], expectedText(f.events[i], f));
  }
}

TEST(PlotFile, NowLineOnlyWhenThePeriodHoldsIt) {
  const forecast::Forecast f = makeTestForecast({2026, 4, 15}, 2);
  const forecast::UtcSeconds midday = f.heights.front().time + 12 * 3600 + 20;  // 12:00:20 zone time
  plot::PlotOptions options;
  options.now = midday;
  EXPECT_EQ(testing_support::svgTexts(plot::renderTidePlot(f, plot::PlotFormat::Svg, options), "now"),
            std::vector<std::string>{"now 2026-04-15 12:00"});
  for (forecast::UtcSeconds outside : {f.heights.front().time - 60, f.heights.back().time + 60}) {
    options.now = outside;
    EXPECT_TRUE(testing_support::svgTexts(plot::renderTidePlot(f, plot::PlotFormat::Svg, options), "now").empty());
  }
}

TEST(PlotFile, FeetAndOtherClocksReachTheLabels) {
  forecast::Forecast f = makeTestForecast({2026, 3, 29}, 1);
  f.request.units = forecast::Units::Feet;
  f.request.clock = forecast::Clock::Utc;
  const std::vector<std::string> texts = svgEventTexts(plot::renderTidePlot(f, plot::PlotFormat::Svg, {}));
  ASSERT_FALSE(texts.empty());
  // The first event is 02:00 zone time, 01:00 UTC; 4.5 m is 14.76 ft.
  EXPECT_EQ(texts[0], "HW 2026-03-29 01:00 14.76 ft");
}

TEST(PlotFile, PngHasTheSizeAskedFor) {
  const forecast::Forecast f = makeTestForecast({2026, 4, 15}, 3);
  for (const plot::PlotSize size : {plot::PlotSize{390, 844}, plot::PlotSize{1600, 900}}) {
    const std::string png = plot::renderTidePlot(f, plot::PlotFormat::Png, {size, {}, {}});
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const auto be32 = [&](std::size_t at) {
      return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
             (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), size.width);
    EXPECT_EQ(be32(20), size.height);
  }
}

TEST(PlotFile, PdfIsOnePage) {
  const std::string pdf = plot::renderTidePlot(makeTestForecast({2026, 4, 15}, 2), plot::PlotFormat::Pdf, {});
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

TEST(PlotFile, LegendSaysWhenThereAreNoSunTimes) {
  if (!testing_support::havePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext) are not installed";
  forecast::Forecast f = makeTestForecast({2026, 12, 21}, 2);
  const auto legend = [&] {
    return testing_support::squeezed(testing_support::PdfFile(plot::renderTidePlot(f, plot::PlotFormat::Pdf, {})).text());
  };
  EXPECT_NE(legend().find("night twilight daylight"), std::string::npos);
  for (forecast::DayInfo& d : f.days) d.sunrise = d.sunset = d.twilightStart = d.twilightEnd = std::nullopt;
  const std::string text = legend();
  EXPECT_NE(text.find("no sun times for this port and period"), std::string::npos) << text;
  EXPECT_EQ(text.find("twilight"), std::string::npos);
  // The polar night is shaded as night, so the legend shows the shades.
  for (forecast::DayInfo& d : f.days) d.sunUpAllDay = false;
  EXPECT_NE(legend().find("night twilight daylight"), std::string::npos);
}

TEST(PlotFile, HoursOnTheAxisStayOnTheHourAcrossAClockChange) {
  if (!testing_support::havePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext) are not installed";
  // Paris changes from UTC+1 to UTC+2 at 02:00 on Sunday 29 March 2026.
  forecast::Forecast f = makeTestForecast({2026, 3, 28}, 3);
  f.request.clock = forecast::Clock::Local;
  const std::string text =
      testing_support::squeezed(testing_support::PdfFile(plot::renderTidePlot(f, plot::PlotFormat::Pdf, {})).text());
  for (const char* day : {"06:00 12:00 18:00 Sat 28 Mar", "06:00 12:00 18:00 Sun 29 Mar", "06:00 12:00 18:00 Mon 30 Mar"})
    EXPECT_NE(text.find(day), std::string::npos) << day << " in " << text;
}

TEST(PlotFile, ATideOfAFewCentimetresIsASmoothCurveNotSteps) {
  // A day every 10 minutes of a 30 cm tide: rounded to the centimetre the curve would take at
  // most 31 levels.
  const forecast::Forecast f = makeTestForecast({2026, 4, 15}, 1, 0.2, 0.3);
  const std::string svg = plot::renderTidePlot(f, plot::PlotFormat::Svg, {});
  const std::regex path("d=\"([^\"]*)\"");
  std::string curve;  // the longest path
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator(); ++it)
    if (static_cast<std::size_t>((*it)[1].length()) > curve.size()) curve = (*it)[1];
  std::set<std::string> levels;
  const std::regex point("[ML] [-0-9.]+ ([-0-9.]+)");
  for (auto it = std::sregex_iterator(curve.begin(), curve.end(), point); it != std::sregex_iterator(); ++it)
    levels.insert((*it)[1]);
  EXPECT_GT(levels.size(), 60u);
}

TEST(PlotFile, NeedsHeights) {
  forecast::Forecast f = makeTestForecast({2026, 4, 15}, 1);
  f.heights.clear();
  EXPECT_THROW(plot::renderTidePlot(f, plot::PlotFormat::Svg, {}), std::invalid_argument);
}

TEST(PlotFile, FormatFromExtension) {
  EXPECT_EQ(plot::plotFormatFor("a/tides.svg"), plot::PlotFormat::Svg);
  EXPECT_EQ(plot::plotFormatFor("TIDES.PNG"), plot::PlotFormat::Png);
  EXPECT_EQ(plot::plotFormatFor("x.Pdf"), plot::PlotFormat::Pdf);
  EXPECT_EQ(plot::plotFormatFor("x.jpeg"), std::nullopt);
  EXPECT_EQ(plot::plotFormatFor("svg"), std::nullopt);
}

}  // namespace
