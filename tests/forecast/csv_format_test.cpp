#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/output_format.h"
#include "forecast_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A strict RFC 4180 reader: CRLF record ends, quoted fields with doubled quotes.  Fails the
// test on anything else, so the writer is held to the format rather than to this reader.
Rows readCsv(const std::string& text) {
  Rows rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = rows.back().back();
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else quoted = false;
    } else if (c == '"') {
      EXPECT_TRUE(field.empty()) << "quote inside a bare field at " << i;
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r') {
      EXPECT_EQ(text.substr(i, 2), "\r\n") << "CR without LF at " << i;
      ++i;
      rows.emplace_back(1);
    } else {
      EXPECT_NE(c, '\n') << "LF without CR at " << i;
      field += c;
    }
  }
  EXPECT_FALSE(quoted);
  EXPECT_TRUE(rows.back().size() == 1 && rows.back()[0].empty()) << "the last record has no line end";
  rows.pop_back();
  return rows;
}

TEST(CsvFormat, OneRowPerEventWithIsoDatesAndTheMethod) {
  const auto rows = readCsv(forecast::csvFormat(forecast_test::tides()));
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"port", "date", "time", "utc_offset", "tide", "height", "unit", "method"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"0307", "2026-03-07", "02:31", "-08:00", "high", "1.73", "m", "precise"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"0307", "2026-03-07", "08:45", "-08:00", "low", "0.00", "m", "precise"}));
  EXPECT_EQ(rows[3][2], "15:00");
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 8u);
    for (const auto& field : row) EXPECT_EQ(field.find(' '), std::string::npos) << "padded: \"" << field << "\"";
  }
}

TEST(CsvFormat, HeightsInFeetOnTheCivilClockAcrossTheSpringChange) {
  auto f = forecast_test::heights();
  f.request.units = forecast::Units::Feet;
  f.request.clock = forecast::Clock::Local;
  const auto rows = readCsv(forecast::csvFormat(f));
  ASSERT_EQ(rows.size(), 146u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"port", "date", "time", "utc_offset", "height", "unit", "method"}));
  // 00:00 PST; 02:00 PST is 03:00 PDT, so the 13th sample (02:00 standard) reads 03:00 -07:00.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"0307", "2026-03-08", "00:00", "-08:00", "3.28", "ft", "precise"}));
  EXPECT_EQ(rows[12][2] + rows[12][3], "01:50-08:00");
  EXPECT_EQ(rows[13][2] + rows[13][3], "03:00-07:00");
  EXPECT_EQ(rows[145][1] + " " + rows[145][2], "2026-03-09 01:00");
}

}  // namespace
