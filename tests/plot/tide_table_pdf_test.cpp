// The printed table read back with poppler: every event of a month in its day, a page per
// month with its number, the heading, the paper sizes, a year small enough to mail.
#include "plot/tide_table_pdf.h"

#include <gtest/gtest.h>

#include "forecast_fixture.h"
#include "forecast/time_format.h"
#include "plot/plot_text.h"
#include "poppler.h"

namespace {

using namespace testing_support;

#define REQUIRE_POPPLER() \
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) are not installed"

TEST(TideTablePdf, EveryEventOfAMonthStandsInItsDay) {
  REQUIRE_POPPLER();
  const forecast::Forecast f = makeTestForecast({2026, 4, 1}, 30);
  const PdfFile pdf(plot::renderTideTablePdf(f, plot::Paper::A4));
  ASSERT_EQ(pdf.info("Pages:"), "1");
  const std::string text = squeezed(pdf.text());
  std::size_t at = 0;
  for (const forecast::TideEvent& e : f.events) {
    const forecast::ClockTime t = forecast::shownTime(e.time, f);
    // The day's heading comes before its events, and the events follow one another in order.
    const std::string day = plot::dayText(t.date, false);
    const std::size_t dayAt = text.find(day + " ");
    ASSERT_NE(dayAt, std::string::npos) << day;
    const std::string line = std::string(e.high ? "HW " : "LW ") + forecast::hourMinute(t) + " " + plot::heightLabel(e.height, f.request);
    const std::size_t lineAt = text.find(line, std::max(at, dayAt));
    ASSERT_NE(lineAt, std::string::npos) << line << " on " << day;
    at = lineAt + line.size();
  }
  for (const char* heading : {"Testport (0307), Testland", "April 2026", "50.1000°N 5.5500°W", "zone UTC+01:00",
                              "above chart datum LAT", "method: precise", "source: test source T1", "licence: CC0",
                              "NOT FOR NAVIGATION", "page 1 of 1", "sun 06:00 – 19:30", "moon age 3.2 d", "SPRINGS"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
}

TEST(TideTablePdf, AnEventRoundedPastThePeriodStaysOnItsLastDay) {
  REQUIRE_POPPLER();
  forecast::Forecast f = makeTestForecast({2026, 4, 15}, 1);
  const forecast::UtcSeconds end = f.heights.back().time;  // 24:00 of the day
  f.events.push_back({end - 20, true, 4.4});
  const std::string text = squeezed(PdfFile(plot::renderTideTablePdf(f, plot::Paper::A4)).text());
  EXPECT_NE(text.find("HW 24:00 4.40 m"), std::string::npos) << text;
}

TEST(TideTablePdf, ASunTimeOnAnotherDateOfTheClockSaysSo) {
  REQUIRE_POPPLER();
  // On UTC, for a port an hour east of it: a sunset at 01:30 zone time after the day is 00:30 UTC
  // of the next date; one at 00:30 is 23:30 UTC of the day's own date.
  forecast::Forecast f = makeTestForecast({2026, 4, 15}, 2);
  f.request.clock = forecast::Clock::Utc;
  f.days[1].sunset = *f.days[1].sunrise + 18 * 3600 + 30 * 60;  // 00:30 zone time, 23:30 UTC
  f.days[0].sunset = *f.days[0].sunrise + 19 * 3600 + 30 * 60;  // 01:30 zone time, 00:30 UTC
  const std::string text = squeezed(PdfFile(plot::renderTideTablePdf(f, plot::Paper::A4)).text());
  EXPECT_NE(text.find("sun 05:00 – 00:30 (+1 day)"), std::string::npos) << text;
  EXPECT_NE(text.find("sun 05:00 – 23:30 moon"), std::string::npos) << text;
}

TEST(TideTablePdf, APagePerMonthTouched) {
  REQUIRE_POPPLER();
  const struct {
    forecast::CivilDate from;
    int days;
    const char* pages;
  } cases[] = {{{2026, 4, 15}, 1, "1"}, {{2026, 4, 15}, 30, "2"}, {{2026, 1, 31}, 30, "3"}, {{2028, 2, 1}, 29, "1"}};
  for (const auto& c : cases) {
    const PdfFile pdf(plot::renderTideTablePdf(makeTestForecast(c.from, c.days), plot::Paper::A4));
    EXPECT_EQ(pdf.info("Pages:"), c.pages) << c.from.month << "/" << c.from.day << " + " << c.days;
  }
  const PdfFile pdf(plot::renderTideTablePdf(makeTestForecast({2026, 4, 15}, 30), plot::Paper::A4));
  const std::string second = squeezed(pdf.text(2));
  EXPECT_NE(second.find("May 2026"), std::string::npos);
  EXPECT_NE(second.find("page 2 of 2"), std::string::npos);
  EXPECT_EQ(second.find("Apr"), std::string::npos);
}

TEST(TideTablePdf, PaperSizes) {
  REQUIRE_POPPLER();
  const forecast::Forecast f = makeTestForecast({2026, 4, 1}, 30);
  EXPECT_EQ(PdfFile(plot::renderTideTablePdf(f, plot::Paper::A4)).info("Page size:").substr(0, 17), "595.276 x 841.89 ");
  EXPECT_EQ(PdfFile(plot::renderTideTablePdf(f, plot::Paper::Letter)).info("Page size:").substr(0, 10), "612 x 792 ");
}

TEST(TideTablePdf, AYearIsTwelvePagesUnderAMegabyte) {
  REQUIRE_POPPLER();
  const std::string bytes = plot::renderTideTablePdf(makeTestForecast({2026, 1, 1}, 365), plot::Paper::A4);
  EXPECT_LT(bytes.size(), 1'000'000u);
  const PdfFile pdf(bytes);
  EXPECT_EQ(pdf.info("Pages:"), "12");
  EXPECT_NE(squeezed(pdf.text(12)).find("page 12 of 12"), std::string::npos);
}

}  // namespace
