// What a client can do to the server: stall, send too much, ask twice, stop it; and how it
// refuses to start.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "server_process.h"

namespace {

using server_test::ServerProcess;

// A raw connection to the server, for clients that do not behave.
class RawClient {
 public:
  explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~RawClient() { ::close(fd_); }
  bool connected() const { return connected_; }
  void send(const std::string& bytes) { ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size())); }
  // False when the server no longer takes bytes.
  bool sendSome(const std::string& bytes) {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // True when the server closes the connection within the time, without answering.
  bool closedWithin(std::chrono::milliseconds wait) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
    char c;
    return ::recv(fd_, &c, 1, MSG_DONTWAIT) <= 0;
  }
  // Everything until the server closes the connection (or the timeout).
  std::string receiveAll(int timeoutSeconds = 20) {
    timeval tv{timeoutSeconds, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::recv(fd_, buffer, sizeof buffer, 0)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

 private:
  int fd_;
  bool connected_ = false;
};

TEST(ServerBounds, StalledClientsDoNotKeepOthersWaiting) {
  ServerProcess server;
  std::vector<std::unique_ptr<RawClient>> stalled;
  constexpr int StalledClients = 8;
  for (int i = 0; i < StalledClients; ++i) {
    stalled.push_back(std::make_unique<RawClient>(server.port()));
    ASSERT_TRUE(stalled.back()->connected());
    stalled.back()->send("GET /api/tides?port=0376 HTTP/1.1\r\nHost: 127.0.0.1\r\n");  // and never the end
  }
  const auto start = std::chrono::steady_clock::now();
  httplib::Client client("127.0.0.1", server.port());
  const auto res = client.Get("/api/tides?port=0376&from=2026-03-07");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(ServerBounds, ARequestTrickledAByteAtATimeIsDroppedAtItsDeadline) {
  ServerProcess server;
  RawClient trickle(server.port());
  ASSERT_TRUE(trickle.connected());
  const std::string request = "GET /api/ports?q=brest HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(200, 'a');
  const auto start = std::chrono::steady_clock::now();
  bool dropped = false;
  // Each byte comes well within the read timeout; the request as a whole does not.
  for (char c : request) {
    if (!trickle.sendSome(std::string(1, c)) || trickle.closedWithin(std::chrono::milliseconds(250))) {
      dropped = true;
      break;
    }
  }
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(dropped);
  EXPECT_GT(took, std::chrono::seconds(4));
  EXPECT_LT(took, std::chrono::seconds(8));
}

TEST(ServerBounds, OversizedRequestsAreRefused) {
  ServerProcess server;
  httplib::Client client("127.0.0.1", server.port());
  const auto longAddress = client.Get(("/api/ports?q=" + std::string(10000, 'a')).c_str());
  ASSERT_TRUE(longAddress);
  EXPECT_EQ(longAddress->status, 414);
  const auto longValue = client.Get(("/api/ports?q=" + std::string(300, 'a')).c_str());
  ASSERT_TRUE(longValue);
  EXPECT_EQ(longValue->status, 400);
  const auto body = client.Post("/api/tides", std::string(1 << 20, 'x'), "text/plain");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->status, 413);
  EXPECT_EQ(nlohmann::json::parse(body->body)["message"], "the request is too large");
  // The server is still there.
  EXPECT_EQ(client.Get("/api/tides?port=0376&from=2026-03-07")->status, 200);
}

TEST(ServerBounds, StopsOnSignalsAfterFinishingTheRequestInFlight) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    ServerProcess server;
    RawClient inFlight(server.port());
    ASSERT_TRUE(inFlight.connected());
    inFlight.send("GET /api/tides?port=0376&from=2026-03-07 HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the request is being read
    std::thread stopper([&] { EXPECT_EQ(server.stop(signal), 0); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    inFlight.send("Connection: close\r\n\r\n");
    const std::string answer = inFlight.receiveAll();
    stopper.join();
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer.substr(0, 200);
    EXPECT_NE(answer.find("\"schema\": \"korvanel-forecast\""), std::string::npos);
    EXPECT_NE(server.log().find("Stopped"), std::string::npos) << server.log();
  }
}

TEST(ServerBounds, APortInUseIsStatusOneAndBadArgumentsStatusTwo) {
  ServerProcess first;
  const testing_support::TempFolder folder;
  const std::string data = " --data '" + server_test::bundledData().string() + "'";
  const auto taken = server_test::runToEnd("serve --listen 127.0.0.1:" + std::to_string(first.port()) + data, folder);
  EXPECT_EQ(taken.status, 1);
  EXPECT_NE(taken.err.find("cannot listen on 127.0.0.1:" + std::to_string(first.port())), std::string::npos) << taken.err;

  for (const std::string& arguments : {"serve --listen nowhere:80" + data, "serve --listen 127.0.0.1:65536" + data,
                                      "serve --listen 127.0.0.1" + data, "serve --listen ':8080'" + data,
                                      std::string("serve --listen 127.0.0.1:0 --data /no/such/folder"),
                                      "serve --bogus" + data}) {
    SCOPED_TRACE(arguments);
    const auto bad = server_test::runToEnd(arguments, folder);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
  }
}

}  // namespace
