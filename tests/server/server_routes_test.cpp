// The server as people use it: the real binary on a free loopback port, every route fetched.
#include <gtest/gtest.h>
#include <httplib.h>
#include <libical/ical.h>

#include <nlohmann/json.hpp>

#include "server_process.h"

namespace {

using server_test::ServerProcess;

struct Route {
  std::string target;
  int status;
  std::string type;  // the Content-Type's beginning
};

class ServerRoutes : public testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new ServerProcess(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static httplib::Result get(const std::string& target, const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", server_->port());
    client.set_read_timeout(20);
    return client.Get(target.c_str(), headers);
  }
  static ServerProcess* server_;
};
ServerProcess* ServerRoutes::server_ = nullptr;

TEST_F(ServerRoutes, EveryRouteAnswersWithItsTypeAndTheSafetyHeaders) {
  const std::vector<Route> routes{
      {"/", 200, "text/html; charset=utf-8"},
      {"/?q=brest", 200, "text/html; charset=utf-8"},
      {"/ports/0376", 200, "text/html; charset=utf-8"},
      {"/ports/376?from=2026-03-07&days=2&units=ft&tz=local&method=faithful", 200, "text/html; charset=utf-8"},
      {"/plot/0376.svg?from=2026-03-07&days=2", 200, "image/svg+xml; charset=utf-8"},
      {"/calendar/0376.ics", 200, "text/calendar; charset=utf-8"},
      {"/api/ports?q=san%20fran", 200, "application/json; charset=utf-8"},
      {"/api/ports?near=48.39,-4.49", 200, "application/json; charset=utf-8"},
      {"/api/ports?country=france", 200, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&from=2026-03-07", 200, "application/json; charset=utf-8"},
      {"/api/tides?port=brest&from=2026-03-07&format=csv", 200, "text/csv; charset=utf-8"},
      {"/api/tides?port=0376&from=2026-03-07&format=text", 200, "text/plain; charset=utf-8"},
      {"/api/tides?port=0376&from=2026-03-07&format=ics", 200, "text/calendar; charset=utf-8"},
      {"/api/tides?port=0376&from=2026-03-01&days=31&format=pdf&paper=letter", 200, "application/pdf"},
      {"/api/heights?near=37.8,-122.46&from=2026-03-07&step=60", 200, "application/json; charset=utf-8"},
      {"/api/openapi.json", 200, "application/json; charset=utf-8"},
      {"/static/style.css", 200, "text/css; charset=utf-8"},
      {"/static/search.js", 200, "text/javascript; charset=utf-8"},
      {"/static/port.js", 200, "text/javascript; charset=utf-8"},
      // Refused: what is not there, what names a file, and every kind of bad parameter.
      {"/nothing", 404, "application/json; charset=utf-8"},
      {"/ports/9999", 404, "text/html; charset=utf-8"},
      {"/ports/03761", 404, "text/html; charset=utf-8"},
      {"/static/../CMakeLists.txt", 404, "application/json; charset=utf-8"},
      {"/static/style.css?v=1", 400, "application/json; charset=utf-8"},
      {"/api/nothing", 404, "application/json; charset=utf-8"},
      {"/api/tides", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=nowhere-at-all", 404, "application/json; charset=utf-8"},
      {"/api/tides?port=san", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&near=1,2", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&port=0104", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&colour=red", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&days=367", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&days=0", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&days=1e3", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&from=2026-02-30", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&from=1066-10-14", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&tz=mars", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&units=furlongs", 400, "application/json; charset=utf-8"},
      {"/api/tides?port=0376&format=xml", 400, "application/json; charset=utf-8"},
      {"/api/heights?port=0376&days=32", 400, "application/json; charset=utf-8"},
      {"/api/heights?port=0376&step=0", 400, "application/json; charset=utf-8"},
      {"/api/heights?port=0376&format=ics", 400, "application/json; charset=utf-8"},
      {"/api/ports?near=91,0", 400, "application/json; charset=utf-8"},
      {"/api/ports?q=zzzzzzzz", 404, "application/json; charset=utf-8"},
      {"/plot/0376.svg?days=32", 400, "application/json; charset=utf-8"},
      {"/calendar/0376.ics?from=2026-01-01", 400, "application/json; charset=utf-8"},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.target);
    const auto res = get(r.target);
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, r.status) << res->body.substr(0, 300);
    EXPECT_EQ(res->get_header_value("Content-Type"), r.type);
    EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff");
    const std::string policy = res->get_header_value("Content-Security-Policy");
    EXPECT_NE(policy.find("default-src 'none'"), std::string::npos) << policy;
    EXPECT_NE(policy.find("script-src 'self'"), std::string::npos) << policy;
    EXPECT_NE(policy.find("style-src 'self'"), std::string::npos) << policy;
    if (r.type.rfind("application/json", 0) == 0) {
      const auto doc = nlohmann::json::parse(res->body);
      if (r.status >= 400) {
        EXPECT_TRUE(doc["message"].is_string() && !doc["message"].get<std::string>().empty());
      }
    }
    if (r.type == "application/pdf") {
      EXPECT_EQ(res->body.rfind("%PDF-", 0), 0u);
    }
    if (r.status >= 400) {
      EXPECT_EQ(res->get_header_value("Cache-Control"), "no-store");
    }
  }
}

TEST_F(ServerRoutes, ARefusalSaysWhichParameterIsWrongAndWhy) {
  const std::vector<std::pair<std::string, std::string>> refusals{
      {"/api/tides?port=0376&days=367", "days must be a whole number from 1 to 366, not \"367\""},
      {"/api/heights?port=0376&days=32", "days must be a whole number from 1 to 31, not \"32\""},
      {"/api/tides?port=0376&port=0104", "the parameter port is given more than once"},
      {"/api/tides?port=0376&colour=red", "unknown parameter \"colour\"; this address takes port, near, from, days, "
                                          "method, units, tz, format, paper"},
      {"/api/ports?near=91,0", "near needs LAT,LON in decimal degrees (north and east positive), not \"91,0\""},
      {"/api/tides?port=0376&from=2026-02-30", "from needs a date YYYY-MM-DD, not \"2026-02-30\""},
      {"/api/tides?port=9999", "no port has the number 9999 (/api/ports lists them)"},
      {"/api/tides?port=%FF", "the parameter port is not UTF-8 text"},
      {"/api/tides?port=bre%C3", "the parameter port is not UTF-8 text"},
      {"/api/tides?port=0376&%FF=1", "a parameter's name is not UTF-8 text"},
  };
  for (const auto& [target, message] : refusals) {
    SCOPED_TRACE(target);
    const auto res = get(target);
    ASSERT_TRUE(res);
    EXPECT_EQ(nlohmann::json::parse(res->body)["message"], message);
  }
}

TEST_F(ServerRoutes, WhatAPageShowsIsEscaped) {
  const auto port = get("/ports/0454?from=2026-03-07&days=1");  // St. John's
  ASSERT_TRUE(port);
  EXPECT_NE(port->body.find("<h1>St. John&#39;s</h1>"), std::string::npos);
  EXPECT_NE(port->body.find("alt=\"Tide curve at St. John&#39;s from 2026-03-07 for 1 day"), std::string::npos);
  const auto search = get("/?q=%3Cscript%3Ealert(1)%3C/script%3E%22");
  ASSERT_TRUE(search);
  EXPECT_EQ(search->status, 200);
  EXPECT_EQ(search->body.find("<script>alert"), std::string::npos);
  EXPECT_NE(search->body.find("value=\"&lt;script&gt;alert(1)&lt;/script&gt;&quot;\""), std::string::npos);
}

TEST_F(ServerRoutes, TheOpenApiDocumentDescribesEveryRoute) {
  const auto doc = nlohmann::json::parse(get("/api/openapi.json")->body);
  EXPECT_EQ(doc["openapi"].get<std::string>().substr(0, 2), "3.");
  for (const char* path : {"/api/ports", "/api/tides", "/api/heights", "/calendar/{number}.ics", "/plot/{number}.svg"}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(doc["paths"].contains(path));
    EXPECT_TRUE(doc["paths"][path]["get"]["responses"].contains("400"));
  }
  std::vector<std::string> tides;
  for (const auto& p : doc["paths"]["/api/tides"]["get"]["parameters"]) tides.push_back(p["name"]);
  EXPECT_EQ(tides, (std::vector<std::string>{"port", "near", "from", "days", "method", "units", "tz", "format", "paper"}));
}

TEST_F(ServerRoutes, OnlyGetAndHeadAreAnswered) {
  httplib::Client client("127.0.0.1", server_->port());
  const auto post = client.Post("/api/tides?port=0376", "x", "text/plain");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 405);
  EXPECT_EQ(post->get_header_value("Allow"), "GET, HEAD");
  const auto head = client.Head("/api/tides?port=0376&from=2026-03-07");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->body, "");
}

TEST_F(ServerRoutes, ARequestAnsweredAgainWithItsETagIsNotModified) {
  for (const std::string target : {"/api/tides?port=0376&from=2026-03-07", "/ports/0376?from=2026-03-07", "/calendar/0376.ics",
                                   "/static/style.css"}) {
    SCOPED_TRACE(target);
    const auto first = get(target);
    ASSERT_TRUE(first);
    const std::string tag = first->get_header_value("ETag");
    ASSERT_FALSE(tag.empty());
    EXPECT_NE(first->get_header_value("Cache-Control").find("max-age="), std::string::npos);
    const auto again = get(target, {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_EQ(again->body, "");
    const auto other = get(target, {{"If-None-Match", "\"0000000000000000\""}});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 200);
    EXPECT_EQ(other->body, first->body);
  }
  // A prediction for given days never changes: a day's caching; one of today's, five minutes.
  EXPECT_EQ(get("/api/tides?port=0376&from=2026-03-07")->get_header_value("Cache-Control"), "public, max-age=86400");
  EXPECT_EQ(get("/api/tides?port=0376")->get_header_value("Cache-Control"), "public, max-age=300");
}

TEST_F(ServerRoutes, TheCalendarFeedIsAYearAndMoreFromTodayThatLibicalReads) {
  const auto res = get("/calendar/0104.ics?units=ft");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  icalcomponent* calendar = icalparser_parse_string(res->body.c_str());
  ASSERT_NE(calendar, nullptr);
  // A subscriber is told to fetch it again twice a day.
  icalproperty* refresh = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY);
  bool told = false;
  for (; refresh; refresh = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY))
    told = told || (std::string(icalproperty_get_x_name(refresh)) == "X-PUBLISHED-TTL" &&
                    std::string(icalproperty_get_value_as_string(refresh)) == "PT12H");
  EXPECT_TRUE(told);
  EXPECT_NE(res->body.find("\r\nREFRESH-INTERVAL;VALUE=DURATION:PT12H\r\n"), std::string::npos);
  int events = 0;
  icaltimetype first = icaltime_null_time(), last = icaltime_null_time();
  for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
       e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(e);
    if (events == 0) first = start;
    last = start;
    const std::string summary = icalcomponent_get_summary(e);
    EXPECT_TRUE(summary.rfind("High water ", 0) == 0 || summary.rfind("Low water ", 0) == 0) << summary;
    EXPECT_NE(summary.find(" ft"), std::string::npos) << summary;
    ++events;
  }
  // About four tides a day for 400 days, from today.
  EXPECT_GT(events, 1400);
  const std::time_t now = std::time(nullptr);
  const double firstDays = (static_cast<double>(icaltime_as_timet(first)) - now) / 86400;
  const double lastDays = (static_cast<double>(icaltime_as_timet(last)) - now) / 86400;
  EXPECT_GT(firstDays, -1.5);
  EXPECT_LT(firstDays, 1);
  EXPECT_GT(lastDays, 398);
  EXPECT_LT(lastDays, 401);
  icalcomponent_free(calendar);
}

TEST_F(ServerRoutes, EveryRequestIsLoggedOnOneLine) {
  get("/api/tides?port=0376&from=2026-03-07&days=1");
  get("/no/such/place");
  // The line is written once the answer has gone out: give it a moment.
  std::string log;
  for (int wait = 0; wait < 100 && log.find(" GET /no/such/place ") == std::string::npos; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    log = server_->log();
  }
  EXPECT_NE(log.find(" GET /api/tides?port=0376&from=2026-03-07&days=1 200 "), std::string::npos) << log;
  EXPECT_NE(log.find(" GET /no/such/place 404 "), std::string::npos) << log;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" GET ") == std::string::npos) continue;
    // 2027-01-03T06:40:12Z GET /path 200 3 ms
    EXPECT_EQ(line.size() > 21 && line[10] == 'T' && line[19] == 'Z', true) << line;
    EXPECT_EQ(line.substr(line.size() - 3), " ms") << line;
  }
}

}  // namespace
