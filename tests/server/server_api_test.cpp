// The API sends the command line's bytes: the same request through both gives the same document.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "server_process.h"
#include "support/untidal_data.h"

namespace {

using server_test::ServerProcess;

struct Same {
  std::string target;     // on the server
  std::string arguments;  // of the command line
};

TEST(ServerApi, AnswersByteForByteAsTheCommandLine) {
  ServerProcess server;
  const testing_support::TempFolder folder;
  const std::string hostFolder = server_test::bundledData().string();
  const std::string data = " --data '" + hostFolder + "'";
  const auto withFolderName = [&](std::string text) {
    const std::string name = server_test::bundledData().filename().string();
    for (auto at = text.find(hostFolder); at != std::string::npos; at = text.find(hostFolder, at + name.size()))
      text.replace(at, hostFolder.size(), name);
    return text;
  };
  const std::vector<Same> cases{
      {"/api/tides?port=0376&from=2026-03-07&days=3", "tides --port 0376 --from 2026-03-07 --days 3 --format json"},
      {"/api/tides?port=san%20fran&from=2026-03-07&days=3&method=faithful&units=ft&tz=utc",
       "tides --port 'san fran' --from 2026-03-07 --days 3 --method faithful --units ft --utc --format json"},
      {"/api/tides?port=0104&from=2026-03-27&days=4&tz=local", "tides --port 0104 --from 2026-03-27 --days 4 --local --format json"},
      {"/api/tides?port=0104&from=2026-01-01&days=366", "tides --port 0104 --from 2026-01-01 --days 366 --format json"},
      {"/api/tides?near=48.39,-4.49&from=2026-06-01&format=csv", "tides --near 48.39,-4.49 --from 2026-06-01 --format csv"},
      {"/api/tides?port=0376&from=2026-03-07&format=text", "tides --port 0376 --from 2026-03-07 --format text"},
      {"/api/heights?port=0376&from=2026-03-07&step=30", "heights --port 0376 --from 2026-03-07 --step 30 --format json"},
      {"/api/heights?port=brest&from=2026-06-01&days=31&step=60&units=ft",
       "heights --port brest --from 2026-06-01 --days 31 --step 60 --units ft --format json"},
      {"/api/heights?port=0376&from=2026-03-07&format=csv", "heights --port 0376 --from 2026-03-07 --format csv"},
      {"/api/ports?q=san%20fran", "ports 'san fran' --format json"},
      {"/api/ports?near=48.39,-4.49", "ports --near 48.39,-4.49 --format json"},
      {"/api/ports?country=france&q=b", "ports b --country france --format json"},
  };
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(20);
  for (const Same& c : cases) {
    SCOPED_TRACE(c.target);
    const auto res = client.Get(c.target.c_str());
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    const server_test::Finished cli = server_test::runToEnd(c.arguments + data, folder);
    ASSERT_EQ(cli.status, 0) << cli.err;
    // The server names the data folder by its name alone, where the command line gives its path.
    EXPECT_EQ(res->body.find(hostFolder), std::string::npos);
    EXPECT_EQ(res->body, withFolderName(cli.out));
  }
}

TEST(ServerApi, AnswersNameTheDataFolderButNeverItsPlaceOnTheServer) {
  const testing_support::TempFolder data;
  testing_support::writeUntidalData(data.path / "MYDATA");
  const std::string hostFolder = (data.path / "MYDATA").string();
  std::ofstream(data.path / "MYDATA" / "XD.DAT", std::ios::trunc) << "not a table\r\n";
  ServerProcess server({}, data.path / "MYDATA");
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(20);
  const auto ports = client.Get("/api/ports?q=port");
  ASSERT_TRUE(ports);
  ASSERT_EQ(ports->status, 200) << ports->body;
  EXPECT_NE(ports->body.find("\"directory\": \"MYDATA\""), std::string::npos) << ports->body;
  for (const char* target : {"/api/tides?port=0001&from=2026-03-07", "/ports/0001"}) {
    SCOPED_TRACE(target);
    const auto res = client.Get(target);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 500) << res->body;
    EXPECT_NE(res->body.find("MYDATA"), std::string::npos) << res->body;
    EXPECT_EQ(res->body.find(hostFolder), std::string::npos) << res->body;
  }
}

TEST(ServerApi, APortWithoutConstantsIsRefusedWithA422) {
  const testing_support::TempFolder data;
  testing_support::writeUntidalData(data.path);
  ServerProcess server({}, data.path);
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(20);
  const auto tidal = client.Get("/api/tides?port=0001&from=2026-03-07");
  ASSERT_TRUE(tidal);
  EXPECT_EQ(tidal->status, 200) << tidal->body;
  const std::string says = "port 0002 PORT 2 has no harmonic constants";
  for (const char* target : {"/api/tides?port=0002&from=2026-03-07", "/api/heights?port=0002&format=csv"}) {
    SCOPED_TRACE(target);
    const auto res = client.Get(target);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422);
    EXPECT_EQ(res->get_header_value("Content-Type").rfind("application/json", 0), 0u);
    EXPECT_EQ(nlohmann::json::parse(res->body)["message"].get<std::string>().rfind(says, 0), 0u) << res->body;
  }
  for (const char* target : {"/ports/0002", "/plot/0002.svg", "/calendar/0002.ics"}) {
    SCOPED_TRACE(target);
    const auto res = client.Get(target);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422);
    EXPECT_NE(res->body.find("cannot be predicted"), std::string::npos) << res->body;
  }
}

}  // namespace
