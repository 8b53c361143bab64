#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "forecast/output_format.h"
#include "forecast_fixture.h"

namespace {

using nlohmann::json;

TEST(JsonFormat, PortMetadataEventsAndAlmanacReadBack) {
  auto f = forecast_test::tides(forecast::Method::Faithful);
  f.port.name = "Belém \"Port\"\t\\";
  const json doc = json::parse(forecast::jsonFormat(f));
  EXPECT_EQ(doc["schema"], "korvanel-forecast");
  EXPECT_EQ(doc["kind"], "tides");
  EXPECT_EQ(doc["method"], "faithful");
  EXPECT_NE(doc["notice"].get<std::string>().find("NOT FOR NAVIGATION"), std::string::npos);
  const json& port = doc["port"];
  EXPECT_EQ(port["number"], "0307");
  EXPECT_EQ(port["name"], "Belém \"Port\"\t\\");
  EXPECT_EQ(port["country"], "United States");
  EXPECT_DOUBLE_EQ(port["latitude"].get<double>(), 37.806667);
  EXPECT_DOUBLE_EQ(port["longitude"].get<double>(), -122.465);
  EXPECT_EQ(port["zone"], "-08:00");
  EXPECT_EQ(port["zone_minutes_east"], -480);
  EXPECT_EQ(port["timezone"], "America/Los_Angeles");
  EXPECT_EQ(port["datum"], "MLLW");
  EXPECT_EQ(port["source"], "NOAA CO-OPS");
  EXPECT_EQ(port["licence"], "public domain");
  EXPECT_EQ(doc["from"], "2026-03-07");
  EXPECT_EQ(doc["days"], 3);
  ASSERT_EQ(doc["events"].size(), 12u);
  EXPECT_EQ(doc["events"][0], (json{{"time", "2026-03-07T02:31:00-08:00"}, {"type", "high"}, {"height", 1.73}}));
  EXPECT_EQ(doc["events"][1]["height"].dump(), "0.0");  // -0.004 rounds to 0, never -0
  ASSERT_EQ(doc["almanac"].size(), 3u);
  EXPECT_EQ(doc["almanac"][1]["date"], "2026-03-08");
  EXPECT_EQ(doc["almanac"][1]["weekday"], "Sun");
  EXPECT_EQ(doc["almanac"][1]["sunrise"], "2026-03-08T06:25:00-08:00");
  EXPECT_DOUBLE_EQ(doc["almanac"][1]["moon_age_days"].get<double>(), 18.6);
  EXPECT_EQ(doc["almanac"][1]["springs"], "3 DAYS AFTER SPRINGS");
  EXPECT_TRUE(doc["almanac"][0]["springs"].is_null());
  EXPECT_TRUE(doc["almanac"][0]["twilight_start"].is_null());
  EXPECT_FALSE(doc["almanac"][0].contains("sun"));
}

TEST(JsonFormat, SaysWhatTheSunDoesOnADayWithoutSunriseAndSunset) {
  auto f = forecast_test::tides();
  for (forecast::DayInfo& d : f.days) d.sunrise = d.sunset = std::nullopt;
  f.days[0].sunUpAllDay = true;
  f.days[1].sunUpAllDay = false;
  const json doc = json::parse(forecast::jsonFormat(f));
  EXPECT_EQ(doc["almanac"][0]["sun"], "up all day");
  EXPECT_EQ(doc["almanac"][1]["sun"], "down all day");
  EXPECT_FALSE(doc["almanac"][2].contains("sun"));
}

TEST(JsonFormat, TimesCarryTheOffsetOfTheClockChosen) {
  auto f = forecast_test::tides();
  const struct {
    forecast::Clock clock;
    const char* first;
    const char* lastOfSecondDay;
  } cases[] = {
      {forecast::Clock::Zone, "2026-03-07T02:31:00-08:00", "2026-03-08T21:10:00-08:00"},
      {forecast::Clock::Utc, "2026-03-07T10:31:00+00:00", "2026-03-09T05:10:00+00:00"},
      {forecast::Clock::Local, "2026-03-07T02:31:00-08:00", "2026-03-08T22:10:00-07:00"},
  };
  for (const auto& c : cases) {
    f.request.clock = c.clock;
    const json doc = json::parse(forecast::jsonFormat(f));
    EXPECT_EQ(doc["events"][0]["time"], c.first);
    EXPECT_EQ(doc["events"][7]["time"], c.lastOfSecondDay);
  }
}

TEST(JsonFormat, HeightSamplesWithTheirStep) {
  auto f = forecast_test::heights();
  f.request.units = forecast::Units::Feet;
  const json doc = json::parse(forecast::jsonFormat(f));
  EXPECT_EQ(doc["kind"], "heights");
  EXPECT_EQ(doc["units"], "ft");
  EXPECT_EQ(doc["step_minutes"], 10);
  ASSERT_EQ(doc["samples"].size(), 145u);
  EXPECT_FALSE(doc.contains("events"));
  EXPECT_EQ(doc["samples"][1], (json{{"time", "2026-03-08T00:10:00-08:00"}, {"height", 3.31}}));  // 1.01 m
}

}  // namespace
