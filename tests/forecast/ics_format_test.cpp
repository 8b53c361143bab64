#include <gtest/gtest.h>
#include <libical/ical.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forecast/output_format.h"
#include "forecast_fixture.h"

namespace {

constexpr forecast::UtcSeconds Stamp = 1767225600;  // 2026-01-01 00:00 UTC

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Calendar = std::unique_ptr<icalcomponent, ComponentFree>;

Calendar parsed(const std::string& text) { return Calendar(icalparser_parse_string(text.c_str())); }

std::vector<std::string> contentLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last CRLF";
  return lines;
}

TEST(IcsFormat, ARealParserReadsOneEventPerHighAndLowWater) {
  const std::string text = forecast::icsFormat(forecast_test::tides(), Stamp);
  const Calendar cal = parsed(text);
  ASSERT_TRUE(cal);
  ASSERT_EQ(icalcomponent_isa(cal.get()), ICAL_VCALENDAR_COMPONENT);
  EXPECT_EQ(icalcomponent_count_errors(cal.get()), 0);
  EXPECT_NE(text.find("NOT FOR NAVIGATION"), std::string::npos);

  std::vector<std::string> summaries;
  std::set<std::string> uids;
  icalcomponent* first = nullptr;
  for (icalcomponent* e = icalcomponent_get_first_component(cal.get(), ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(cal.get(), ICAL_VEVENT_COMPONENT)) {
    if (!first) first = e;
    summaries.push_back(icalcomponent_get_summary(e));
    uids.insert(icalcomponent_get_uid(e));
    EXPECT_TRUE(icaltime_is_utc(icalcomponent_get_dtstart(e)));
  }
  ASSERT_EQ(summaries.size(), 12u);
  EXPECT_EQ(uids.size(), 12u);
  EXPECT_EQ(summaries[0], "High water 1.73 m");
  EXPECT_EQ(summaries[1], "Low water 0.00 m");
  const icaltimetype start = icalcomponent_get_dtstart(first);
  EXPECT_EQ(icaltime_as_timet(start), forecast_test::March7 + 8 * forecast_test::Hour + 2 * 3600 + 31 * 60);
  const std::string description = icalcomponent_get_description(first);
  EXPECT_NE(description.find("02:31 UTC-08:00"), std::string::npos) << description;
  EXPECT_NE(description.find("method precise"), std::string::npos) << description;
}

TEST(IcsFormat, UidsStayWhenTimesMoveSoAReimportReplaces) {
  auto before = forecast_test::tides(forecast::Method::Faithful);
  auto after = forecast_test::tides(forecast::Method::Precise);
  for (auto& e : after.events) e.time += 90;  // a better method moves every event by a minute or two
  auto uidsOf = [](const std::string& text) {
    std::vector<std::string> uids;
    for (const auto& line : contentLines(text))
      if (line.rfind("UID:", 0) == 0) uids.push_back(line);
    return uids;
  };
  after.port.directory = "C:\\USAWEST";  // a data update moved the port to a regional directory
  const auto a = uidsOf(forecast::icsFormat(before, Stamp));
  EXPECT_EQ(a, uidsOf(forecast::icsFormat(after, Stamp + 86400)));
  EXPECT_EQ(a.front(), "UID:tide-0307-20260307-hw1@9414290.korvanel");

  // Data without station ids (a user's own directory) names its directory instead.
  before.port.station.clear();
  EXPECT_EQ(uidsOf(forecast::icsFormat(before, Stamp)).front(), "UID:tide-0307-20260307-hw1@c-tidedata.korvanel");
}

TEST(IcsFormat, LinesFoldAt75OctetsBetweenWholeCharacters) {
  auto f = forecast_test::tides();
  f.port.name = "Baía de São Marcos, Ilha do Maranhão; ponta da Madeira, terminal de minério";
  f.port.country = "Brasil\x01";  // a control character cannot be in a calendar's text
  const std::string text = forecast::icsFormat(f, Stamp);
  bool folded = false;
  for (const auto& line : contentLines(text)) {
    EXPECT_LE(line.size(), 75u) << line;
    if (line.empty()) continue;
    if (line[0] == ' ') {
      folded = true;
      EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80u) << "a character split: " << line;
    }
  }
  EXPECT_TRUE(folded);
  const Calendar cal = parsed(text);
  ASSERT_TRUE(cal);
  icalcomponent* e = icalcomponent_get_first_component(cal.get(), ICAL_VEVENT_COMPONENT);
  ASSERT_TRUE(e);
  EXPECT_EQ(std::string(icalcomponent_get_location(e)), f.port.name + ", Brasil");  // unfolded, unescaped
}

}  // namespace
