#pragma once
// A connection's stream with deadlines for the whole of each request, not only for each read:
// the request's line and headers must have come in within `headDeadline` of its first byte,
// and the answer must have gone out within `exchangeDeadline`.  A client that trickles its
// request a byte at a time is dropped when time is up, instead of holding a worker for hours.
#include <httplib.h>

#include <chrono>

namespace httpd {

struct StreamLimits {
  std::chrono::milliseconds readTimeout{5000}, writeTimeout{5000};  // for each read and write
  std::chrono::milliseconds headDeadline{5000}, exchangeDeadline{60000};
};

class DeadlineStream : public httplib::Stream {
 public:
  DeadlineStream(socket_t sock, const StreamLimits& limits) : sock_(sock), limits_(limits) {}

  // The next request begins: its deadlines start now.
  void startRequest();
  // Bytes of a next request already read (pipelined behind the last one).
  bool holdsBytes() const { return taken_ < buffered_; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return sock_; }

 private:
  using Clock = std::chrono::steady_clock;
  // Waits up to `timeout`, but never past the deadline, for the socket to be ready.
  bool ready(short events, std::chrono::milliseconds timeout) const;

  static constexpr std::size_t BufferSize = 4096;
  socket_t sock_;
  StreamLimits limits_;
  Clock::time_point start_{}, deadline_{};
  bool answering_ = false;
  char buffer_[BufferSize];
  std::size_t buffered_ = 0, taken_ = 0;
};

}  // namespace httpd
