#pragma once
// SIGINT and SIGTERM stop the server: they are blocked in every thread of the transport and
// taken by one watcher thread, which asks the server to stop (never from a signal handler).
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <ostream>
#include <thread>

namespace httpd {

class StopSignals {
 public:
  // Blocks the signals in the calling thread (and so in the threads it starts) and starts the
  // watcher.  Construct before the server's threads start.
  StopSignals(httplib::Server& server, std::ostream& log);
  // Stops the watcher and restores the signal mask.
  ~StopSignals();

 private:
  void watch();

  httplib::Server& server_;
  std::ostream& log_;
  sigset_t signals_{}, previous_{};
  std::atomic<bool> done_{false};
  std::thread watcher_;
};

}  // namespace httpd
