// `korvanel tides --format pdf` read back with poppler: every event of the JSON document for
// the same request, in order, a page per month, the paper asked for.
#include <gtest/gtest.h>

#include "command_run.h"
#include "poppler.h"
#include "tides_json.h"

namespace {

using namespace testing_support;

#define REQUIRE_POPPLER() \
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) are not installed"

TEST(TidesPdfCommand, EveryEventOfTheMonthInOrder) {
  REQUIRE_POPPLER();
  CommandRun run;
  const std::string request = "tides --port 0307 --from 2026-04-01 --days 30 --method faithful";
  ASSERT_EQ(run.exec(request + " --format json"), 0) << run.file("err.txt");
  const std::vector<JsonEvent> events = jsonEvents(run.file("out.txt"));
  ASSERT_GT(events.size(), 100u);
  ASSERT_EQ(run.exec(request + " --format pdf"), 0) << run.file("err.txt");
  const PdfFile pdf(run.file("out.txt"));
  EXPECT_EQ(pdf.info("Pages:"), "1");
  EXPECT_EQ(pdf.info("Page size:").substr(0, 17), "595.276 x 841.89 ");
  const std::string text = squeezed(pdf.text());
  std::size_t at = 0;
  for (const JsonEvent& e : events) {
    const std::string line = (e.high ? "HW " : "LW ") + e.time + " " + e.height + " m";
    const std::size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " of " << e.date;
    at = found + line.size();
  }
  for (const char* heading : {"Newlyn (0307), United Kingdom", "April 2026", "chart datum LAT", "method: faithful",
                              "source: TICON-4", "licence: CC-BY-4.0", "NOT FOR NAVIGATION"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
}

TEST(TidesPdfCommand, AYearOnLetterIsTwelvePagesUnderAMegabyte) {
  REQUIRE_POPPLER();
  CommandRun run;
  ASSERT_EQ(run.exec("tides --port 0307 --from 2026-01-01 --days 365 --method faithful --format pdf --paper letter"), 0)
      << run.file("err.txt");
  const std::string bytes = run.file("out.txt");
  EXPECT_LT(bytes.size(), 1'000'000u);
  const PdfFile pdf(bytes);
  EXPECT_EQ(pdf.info("Pages:"), "12");
  EXPECT_EQ(pdf.info("Page size:").substr(0, 10), "612 x 792 ");
  EXPECT_NE(squeezed(pdf.text(12)).find("December 2026"), std::string::npos);
}

TEST(TidesPdfCommand, PdfIsForTidesOnPaperItKnows) {
  CommandRun run;
  EXPECT_EQ(run.exec("tides --port 0307 --from 2026-04-01 --format pdf --paper a3"), 2);
  EXPECT_EQ(run.file("out.txt"), "");
  EXPECT_EQ(run.exec("heights --port 0307 --from 2026-04-01 --format pdf"), 2);
  EXPECT_EQ(run.file("out.txt"), "");
}

}  // namespace
